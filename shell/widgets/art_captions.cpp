// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/art_captions.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

// The artwork is compiled into the shell library; registering it explicitly
// keeps the linker from dropping it from a static build.
static void registerArt() {
    Q_INIT_RESOURCE(assets);
}

namespace shell {

namespace {

constexpr char kContext[] = "shell::Artwork";

// How a caption's words take the colours of the caption's coloured runs.
enum class Colours {
    One,        // the whole caption in one colour
    EachWord,   // every word in the next run's colour, in turn
    Highlight,  // the argument (its %1) in the second run's colour, the rest in the first's
};

struct Caption {
    const char* art;
    const char* text;
    Colours colours = Colours::One;
    const char* argument = nullptr;  // what %1 stands for, with Highlight
};

const Caption kCaptions[] = {
    {"abort", QT_TRANSLATE_NOOP("shell::Artwork", "Abort")},
    {"button_clear", QT_TRANSLATE_NOOP("shell::Artwork", "Clear")},
    {"button_more", QT_TRANSLATE_NOOP("shell::Artwork", "More")},
    {"button_no", QT_TRANSLATE_NOOP("shell::Artwork", "No")},
    {"button_ok", QT_TRANSLATE_NOOP("shell::Artwork", "Ok")},
    {"button_yes", QT_TRANSLATE_NOOP("shell::Artwork", "Yes")},
    //: The game-over dialog's button: look at the match just played again.
    {"button_review", QT_TRANSLATE_NOOP("shell::Artwork", "Review")},
    //: The help screen's button to its page of every key and feature.
    {"button_keys", QT_TRANSLATE_NOOP("shell::Artwork", "Keys")},
    //: The help screen's button from its page of keys back to its first page.
    {"button_back", QT_TRANSLATE_NOOP("shell::Artwork", "Back")},
    //: A style of the table, under the table.
    {"caption_default", QT_TRANSLATE_NOOP("shell::Artwork", "Default")},
    //: A style of the table, under the table.
    {"caption_holed", QT_TRANSLATE_NOOP("shell::Artwork", "Holed")},
    //: A style of the table, under the table.
    {"caption_mystic", QT_TRANSLATE_NOOP("shell::Artwork", "Mystic")},
    {"help", QT_TRANSLATE_NOOP("shell::Artwork", "Help")},
    //: Above the ball of the side whose turn it is.
    {"next_green", QT_TRANSLATE_NOOP("shell::Artwork", "Next")},
    {"next_red", QT_TRANSLATE_NOOP("shell::Artwork", "Next")},
    {"options", QT_TRANSLATE_NOOP("shell::Artwork", "Options")},
    //: Above the two sides' points during a match.
    {"points", QT_TRANSLATE_NOOP("shell::Artwork", "Points")},
    //: The pause dialog's question: give the match up? Every word is drawn in
    //: a colour of its own.
    {"question_quit", QT_TRANSLATE_NOOP("shell::Artwork", "Do you want to quit?"),
     Colours::EachWord},
    //: The result of a two-player match that ended level.
    {"result_draw", QT_TRANSLATE_NOOP("shell::Artwork", "Scoreless game!")},
    //: The result of a two-player match. %1 is the winning side, "Green!" or
    //: "Red!" as translated, drawn in its colour.
    {"result_green", QT_TRANSLATE_NOOP("shell::Artwork", "Winning is %1"), Colours::Highlight,
     //: The winning side, as "Winning is %1" takes it, with the sentence's
     //: closing mark.
     QT_TRANSLATE_NOOP("shell::Artwork", "Green!")},
    {"result_red", QT_TRANSLATE_NOOP("shell::Artwork", "Winning is %1"), Colours::Highlight,
     //: The winning side, as "Winning is %1" takes it, with the sentence's
     //: closing mark.
     QT_TRANSLATE_NOOP("shell::Artwork", "Red!")},
    //: The result of a match lost against the computer.
    {"result_you_lost", QT_TRANSLATE_NOOP("shell::Artwork", "You Lost!")},
    //: The result of a match won against the computer.
    {"result_you_win", QT_TRANSLATE_NOOP("shell::Artwork", "YOU Win !!")},
    {"start", QT_TRANSLATE_NOOP("shell::Artwork", "Start")},
    //: Green cannot move, and red moves on.
    {"stoppage_green", QT_TRANSLATE_NOOP("shell::Artwork", "Green Stoppage!")},
    //: Red cannot move, and green moves on.
    {"stoppage_red", QT_TRANSLATE_NOOP("shell::Artwork", "Red Stoppage!")},
    //: Above the match clock.
    {"time", QT_TRANSLATE_NOOP("shell::Artwork", "Time")},
};

const Caption* captionOf(const QString& art) {
    const auto caption =
        std::find_if(std::begin(kCaptions), std::end(kCaptions),
                     [&art](const Caption& c) { return art == QLatin1String(c.art); });
    return caption == std::end(kCaptions) ? nullptr : caption;
}

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QRegularExpression textElement(const char* id) {
    return QRegularExpression(
        QStringLiteral("(<text\\b[^>]*\\bid=\"%1\"[^>]*>)(.*?)(</text>)").arg(QLatin1String(id)),
        QRegularExpression::DotMatchesEverythingOption);
}

QString colourRun(const QString& fill, const QString& words) {
    return QStringLiteral("<tspan fill=\"%1\">%2</tspan>").arg(fill, words.toHtmlEscaped());
}

// The caption's words, as the shadow shows them in one colour.
QString plainCaption(const Caption& caption) {
    const QString text = translated(caption.text);
    return caption.argument ? text.arg(translated(caption.argument)) : text;
}

// The caption drawn in the colours of the runs the English one has.
QString colouredCaption(const Caption& caption, const QString& englishRuns) {
    QStringList fills;
    static const QRegularExpression fill(QStringLiteral("<tspan fill=\"([^\"]*)\">"));
    for (auto it = fill.globalMatch(englishRuns); it.hasNext();) {
        fills << it.next().captured(1);
    }
    if (caption.colours == Colours::One || fills.isEmpty()) {
        return plainCaption(caption).toHtmlEscaped();
    }
    const QString text = translated(caption.text);
    QString runs;
    if (caption.colours == Colours::EachWord) {
        // Words as the English runs have them, each with the spaces after it.
        static const QRegularExpression word(QStringLiteral("[^ ]+ *"));
        qsizetype n = 0;
        for (auto it = word.globalMatch(text); it.hasNext(); ++n) {
            runs += colourRun(fills[n % fills.size()], it.next().captured());
        }
        return runs;
    }
    const qsizetype at = text.indexOf(QLatin1String("%1"));
    const QString argument = translated(caption.argument);
    const QString before = at < 0 ? text : text.left(at);
    const QString after = at < 0 ? QString() : text.mid(at + 2);
    for (const auto& [fill, words] :
         {std::pair{fills.first(), before}, std::pair{fills.value(1, fills.first()), argument},
          std::pair{fills.first(), after}}) {
        if (!words.isEmpty()) {
            runs += colourRun(fill, words);
        }
    }
    return runs;
}

QByteArray withContent(const QByteArray& svg, const char* id,
                       const std::function<QString(const QString&)>& content) {
    QString text = QString::fromUtf8(svg);
    const QRegularExpressionMatch element = textElement(id).match(text);
    if (!element.hasMatch()) {
        return svg;
    }
    text.replace(element.capturedStart(2), element.capturedLength(2), content(element.captured(2)));
    return text.toUtf8();
}

// The value of a number attribute in a start tag, if it has one, replaced by
// what change makes of it.
void changeNumber(QString& tag, const QRegularExpression& attribute,
                  const std::function<qreal(qreal)>& change) {
    const QRegularExpressionMatch number = attribute.match(tag);
    if (number.hasMatch()) {
        tag.replace(number.capturedStart(1), number.capturedLength(1),
                    QString::number(change(number.captured(1).toDouble()), 'g', 6));
    }
}

// The two texts' start tags with their font size scaled and their baseline
// moved so that the caption's middle, at middleY, stays where it was; the
// shadow moves with the caption. The caption's glyphs so shrink towards the
// point (anchor, middleY): the anchor of a centred text stays.
QByteArray scaled(const QByteArray& svg, qreal scale, qreal middleY) {
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression size(QStringLiteral("\\bfont-size=\"([0-9.]+)\""));
    static const QRegularExpression baseline(QStringLiteral("\\sy=\"([-0-9.]+)\""));
    std::optional<qreal> shift;
    for (const char* id : {"caption", "caption-shadow"}) {
        const QRegularExpressionMatch element = textElement(id).match(text);
        if (!element.hasMatch()) {
            continue;
        }
        QString tag = element.captured(1);
        changeNumber(tag, size, [scale](qreal pixels) { return pixels * scale; });
        changeNumber(tag, baseline, [&](qreal y) {
            if (!shift) {
                shift = middleY + (y - middleY) * scale - y;
            }
            return y + *shift;
        });
        text.replace(element.capturedStart(1), element.capturedLength(1), tag);
    }
    return text.toUtf8();
}

// The margin on every side of the artwork drawn to find its caption's ink:
// half its width and height, where what reaches out of it shows.
QPoint margin(QSize size) {
    return {size.width() / 2, size.height() / 2};
}

// The artwork drawn at its own size, a pixel a unit, with its margin.
QImage drawnWithMargins(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    const QPoint corner = margin(size);
    QImage image(size + 2 * QSize(corner.x(), corner.y()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(corner, size));
    return image;
}

QByteArray withoutCaption(const QByteArray& svg) {
    const auto empty = [](const QString&) { return QString(); };
    return withContent(withContent(svg, "caption", empty), "caption-shadow", empty);
}

// Where the caption's ink falls, its shadow and its accents with it, in the
// artwork's units: the pixels in which the artwork drawn with it differs from
// bare, the artwork drawn without it.
QRectF captionInk(const QByteArray& svg, const QImage& bare) {
    const QImage drawn = drawnWithMargins(svg);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* with = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* without = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (with[x] != without[x]) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return QRectF(ink.translated(-margin(QSvgRenderer(svg).defaultSize())));
}

// The largest scale, at most 1, that brings every side of ink within room
// when the ink shrinks towards centre.
qreal scaleInto(const QRectF& ink, const QRectF& room, QPointF centre) {
    qreal scale = 1;
    const auto limit = [&scale](qreal allowed, qreal reached) {
        if (reached > allowed && reached > 0) {
            scale = std::min(scale, allowed / reached);
        }
    };
    limit(centre.x() - room.left(), centre.x() - ink.left());
    limit(room.right() - centre.x(), ink.right() - centre.x());
    limit(centre.y() - room.top(), centre.y() - ink.top());
    limit(room.bottom() - centre.y(), ink.bottom() - centre.y());
    return scale;
}

// Sets the caption smaller until its ink lies in its room. Text is laid out
// in whole font pixels, so a size scaled by the share the ink should take may
// still reach out a little: a few rounds settle it.
QByteArray fittedToRoom(QByteArray svg) {
    const QImage bare = drawnWithMargins(withoutCaption(svg));
    for (int round = 0; round < 6; ++round) {
        const QSvgRenderer renderer(svg);
        const QRectF room = renderer.boundsOnElement(QStringLiteral("caption-room"));
        const QRectF words = renderer.boundsOnElement(QStringLiteral("caption"));
        const QRectF ink = captionInk(svg, bare);
        if (room.isEmpty() || ink.isEmpty() || room.contains(ink)) {
            break;
        }
        const qreal scale = scaleInto(ink, room, words.center());
        svg = scaled(svg, std::min(scale, 0.99), words.center().y());
    }
    return svg;
}

}  // namespace

QString captionWords(const QString& art) {
    const Caption* caption = captionOf(art);
    return caption ? plainCaption(*caption) : QString();
}

QByteArray captionedArt(const QString& art) {
    static const bool registered = (registerArt(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/art/%1.svg").arg(art));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray svg = file.readAll();
    const Caption* caption = captionOf(art);
    if (!caption) {
        return svg;
    }
    const bool unchanged = translated(caption->text) == QLatin1String(caption->text) &&
                           (caption->argument == nullptr ||
                            translated(caption->argument) == QLatin1String(caption->argument));
    if (unchanged) {
        return svg;
    }
    const QString plain = plainCaption(*caption);
    QByteArray captioned = withContent(svg, "caption-shadow",
                                       [&plain](const QString&) { return plain.toHtmlEscaped(); });
    captioned = withContent(captioned, "caption", [caption](const QString& english) {
        return colouredCaption(*caption, english);
    });
    return fittedToRoom(captioned);
}

}  // namespace shell
