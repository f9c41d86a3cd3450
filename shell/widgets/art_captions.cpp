// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/art_captions.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <iterator>

// The artwork is compiled into the shell library; registering it explicitly
// keeps the linker from dropping it from a static build.
static void registerArt() {
    Q_INIT_RESOURCE(assets);
}

namespace shell {

namespace {

constexpr char kContext[] = "shell::Artwork";

// How a caption's words take the colours of the caption's parts.
enum class Colours {
    One,        // the whole caption in one colour
    EachWord,   // every word in the next part's colour, in turn
    Highlight,  // the argument (its %1) in the second part's colour, the rest in the first's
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

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QRegularExpression textElement(const char* id) {
    return QRegularExpression(
        QStringLiteral("(<text\\b[^>]*\\bid=\"%1\"[^>]*>)(.*?)(</text>)").arg(QLatin1String(id)),
        QRegularExpression::DotMatchesEverythingOption);
}

QString part(const QString& fill, const QString& words) {
    return QStringLiteral("<tspan fill=\"%1\">%2</tspan>").arg(fill, words.toHtmlEscaped());
}

// The caption's words, as the shadow shows them in one colour.
QString plainCaption(const Caption& caption) {
    const QString text = translated(caption.text);
    return caption.argument ? text.arg(translated(caption.argument)) : text;
}

// The caption drawn in the colours of the parts the English one has.
QString colouredCaption(const Caption& caption, const QString& englishParts) {
    QStringList fills;
    static const QRegularExpression fill(QStringLiteral("<tspan fill=\"([^\"]*)\">"));
    for (auto it = fill.globalMatch(englishParts); it.hasNext();) {
        fills << it.next().captured(1);
    }
    if (caption.colours == Colours::One || fills.isEmpty()) {
        return plainCaption(caption).toHtmlEscaped();
    }
    const QString text = translated(caption.text);
    QString parts;
    if (caption.colours == Colours::EachWord) {
        // Words as the English parts have them, each with the spaces after it.
        static const QRegularExpression word(QStringLiteral("[^ ]+ *"));
        qsizetype n = 0;
        for (auto it = word.globalMatch(text); it.hasNext(); ++n) {
            parts += part(fills[n % fills.size()], it.next().captured());
        }
        return parts;
    }
    const qsizetype at = text.indexOf(QLatin1String("%1"));
    const QString argument = translated(caption.argument);
    const QString before = at < 0 ? text : text.left(at);
    const QString after = at < 0 ? QString() : text.mid(at + 2);
    for (const auto& [fill, words] :
         {std::pair{fills.first(), before}, std::pair{fills.value(1, fills.first()), argument},
          std::pair{fills.first(), after}}) {
        if (!words.isEmpty()) {
            parts += part(fill, words);
        }
    }
    return parts;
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

// The two texts' start tags with their font size scaled and their baseline
// moved so that the caption's middle, at middleY, stays where it was.
QByteArray scaled(const QByteArray& svg, qreal scale, qreal middleY) {
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression size(QStringLiteral("\\bfont-size=\"([0-9.]+)\""));
    static const QRegularExpression baseline(QStringLiteral("\\sy=\"([-0-9.]+)\""));
    qreal shift = 0;
    for (const char* id : {"caption", "caption-shadow"}) {
        const QRegularExpressionMatch element = textElement(id).match(text);
        if (!element.hasMatch()) {
            continue;
        }
        QString tag = element.captured(1);
        const QRegularExpressionMatch oldSize = size.match(tag);
        const QRegularExpressionMatch oldBaseline = baseline.match(tag);
        if (!oldSize.hasMatch() || !oldBaseline.hasMatch()) {
            continue;
        }
        const qreal y = oldBaseline.captured(1).toDouble();
        // The caption's own baseline sets the shift; its shadow moves with it.
        if (qstrcmp(id, "caption") == 0) {
            shift = (middleY + (y - middleY) * scale) - y;
        }
        tag.replace(oldBaseline.capturedStart(1), oldBaseline.capturedLength(1),
                    QString::number(y + shift, 'g', 6));
        tag.replace(oldSize.capturedStart(1), oldSize.capturedLength(1),
                    QString::number(oldSize.captured(1).toDouble() * scale, 'g', 6));
        text.replace(element.capturedStart(1), element.capturedLength(1), tag);
    }
    return text.toUtf8();
}

// Sets the caption smaller until it fits its room. Text is laid out in whole
// font pixels, so a size scaled by the room's share may still be a little
// too wide: a few rounds settle it.
QByteArray fittedToRoom(QByteArray svg) {
    for (int round = 0; round < 8; ++round) {
        const QSvgRenderer renderer(svg);
        const QRectF room = renderer.boundsOnElement(QStringLiteral("caption-room"));
        const QRectF words = renderer.boundsOnElement(QStringLiteral("caption"));
        if (room.isEmpty() || words.width() <= room.width()) {
            break;
        }
        svg = scaled(svg, std::min(room.width() / words.width(), 0.98), words.center().y());
    }
    return svg;
}

}  // namespace

QByteArray captionedArt(const QString& art) {
    static const bool registered = (registerArt(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/art/%1.svg").arg(art));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray svg = file.readAll();
    const auto caption =
        std::find_if(std::begin(kCaptions), std::end(kCaptions),
                     [&art](const Caption& c) { return art == QLatin1String(c.art); });
    if (caption == std::end(kCaptions)) {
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
