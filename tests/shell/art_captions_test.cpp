// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/art_captions.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <optional>
#include <thread>

#include "shell/widgets/picture.h"
#include "tests/support/shell_window.h"
#include "tests/support/spoken_language.h"

namespace {

using testing_support::SpokenLanguage;

QByteArray artworkFile(const QString& art) {
    QFile file(QStringLiteral(":/art/%1.svg").arg(art));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pictures whose artwork has a caption to translate.
QStringList captionedPictures() {
    QStringList pictures;
    for (const QString& file : QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.svg")})) {
        const QString art = file.chopped(4);
        if (artworkFile(art).contains("id=\"caption\"")) {
            pictures << art;
        }
    }
    return pictures;
}

// Drawn at its own size in the middle of a canvas three times as large,
// where what reaches out of the picture shows too.
QImage rendered(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    QImage image(size * 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(size.width(), size.height()), size));
    return image;
}

// The same artwork with both of its caption's texts emptied.
QByteArray withoutCaption(const QByteArray& svg) {
    static const QRegularExpression text(
        QStringLiteral("(<text\\b[^>]*\\bid=\"caption(-shadow)?\"[^>]*>).*?(</text>)"),
        QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(svg).replace(text, QStringLiteral("\\1\\3")).toUtf8();
}

// Where the caption's ink is, in the picture's pixels: those that differ
// from the artwork drawn without it.
QRect captionInk(const QByteArray& svg) {
    const QImage with = rendered(svg);
    const QImage without = rendered(withoutCaption(svg));
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.translated(-with.width() / 3, -with.height() / 3);
}

TEST(ArtCaptions, InEnglishTheArtworkIsDrawnFromItsOwnBytes) {
    for (const QString& file : QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.svg")})) {
        const QString art = file.chopped(4);
        EXPECT_EQ(shell::captionedArt(art), artworkFile(art)) << art.toStdString();
    }
}

// The text of one of a picture's texts, by its id.
QString textOf(const QByteArray& svg, const QString& id) {
    const QRegularExpression text(
        QStringLiteral("<text\\b[^>]*\\bid=\"%1\"[^>]*>(.*?)</text>").arg(id),
        QRegularExpression::DotMatchesEverythingOption);
    return text.match(QString::fromUtf8(svg)).captured(1);
}

// Every picture with words has its caption, its shadow and its room, and
// every caption is translated: under the pseudo-translation each, and its
// shadow, shows the accented words.
TEST(ArtCaptions, EveryCaptionIsTranslated) {
    const QStringList pictures = captionedPictures();
    ASSERT_GE(pictures.size(), 24);
    const SpokenLanguage pseudo(QStringLiteral("pseudo"));
    for (const QString& art : pictures) {
        const QByteArray english = artworkFile(art);
        EXPECT_TRUE(english.contains("id=\"caption-room\"")) << art.toStdString();
        const QByteArray captioned = shell::captionedArt(art);
        for (const QString& id : {QStringLiteral("caption"), QStringLiteral("caption-shadow")}) {
            EXPECT_FALSE(textOf(english, id).isEmpty()) << art.toStdString();
            EXPECT_NE(textOf(captioned, id), textOf(english, id)) << art.toStdString();
            EXPECT_TRUE(textOf(captioned, id).contains(QChar(u'à')))
                << art.toStdString() << " " << textOf(captioned, id).toStdString();
        }
    }
}

// The runs of a caption in colours of their own take those colours in a
// translation too: the words of the pause dialog's question each the next,
// the winner's name its side's.
TEST(ArtCaptions, ATranslationKeepsTheColoursOfTheCaptionsRuns) {
    const SpokenLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.translated());
    const auto caption = [](const char* art) {
        static const QRegularExpression face(
            QStringLiteral("<text\\b[^>]*\\bid=\"caption\"[^>]*>(.*?)</text>"),
            QRegularExpression::DotMatchesEverythingOption);
        return face.match(QString::fromUtf8(shell::captionedArt(QLatin1String(art)))).captured(1);
    };
    EXPECT_EQ(caption("question_quit"),
              QStringLiteral("<tspan fill=\"url(#ink0)\">Willst </tspan>"
                             "<tspan fill=\"url(#ink1)\">du </tspan>"
                             "<tspan fill=\"url(#ink2)\">aufgeben?</tspan>"));
    EXPECT_EQ(caption("result_green"),
              QStringLiteral("<tspan fill=\"url(#ink1)\">Grün</tspan>"
                             "<tspan fill=\"url(#ink0)\"> gewinnt!</tspan>"));
    EXPECT_EQ(caption("points"), QStringLiteral("Punkte"));
}

class CaptionsFit : public testing::TestWithParam<QString> {};

// In every language each caption's ink (its shadow, outline and accents
// with it) lies inside the room its picture keeps for it, and so is cut by
// no edge; in English too, where the room was measured to hold it.
TEST_P(CaptionsFit, EveryCaptionStaysInItsRoom) {
    const SpokenLanguage language(GetParam());
    for (const QString& art : captionedPictures()) {
        const QByteArray svg = shell::captionedArt(art);
        const QSvgRenderer renderer(svg);
        const QRectF room = renderer.boundsOnElement(QStringLiteral("caption-room"));
        const QRect ink = captionInk(svg);
        ASSERT_FALSE(ink.isEmpty()) << art.toStdString() << ": no caption drawn";
        EXPECT_TRUE(room.contains(QRectF(ink)))
            << art.toStdString() << ": ink " << ink.x() << "," << ink.y() << " " << ink.width()
            << "x" << ink.height() << " out of its room";
        EXPECT_TRUE(QRectF(QPointF(0, 0), renderer.defaultSize()).contains(room))
            << art.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionsFit,
                         testing::ValuesIn(testing_support::testedLanguages()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The first frame's pictures are rendered ahead on threads: what a paint then
// takes is what it would have rendered itself, and a picture asked at another
// size than it was rendered ahead at is rendered afresh at the size asked.
TEST(ArtCache, APictureRenderedAheadIsTheOneAPaintRenders) {
    const QString art = QStringLiteral("start");
    const QSize size(84, 42);
    shell::ArtCache atOnce(art);
    shell::ArtCache ahead(art);
    shell::ArtCache aheadAtAnotherSize(art);
    std::optional<shell::ArtAhead> first = ahead.renderAhead(size, 2.0);
    std::optional<shell::ArtAhead> second = aheadAtAnotherSize.renderAhead(size * 2, 2.0);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(ahead.renderAhead(size, 2.0)) << "asked for once";
    std::thread renderer([&first, &second] {
        first->render();
        second->render();
    });
    const QImage expected = atOnce.at(size, 2.0).toImage();
    ASSERT_EQ(expected.size(), size * 2);
    EXPECT_EQ(ahead.at(size, 2.0).toImage(), expected);
    EXPECT_EQ(aheadAtAnotherSize.at(size, 2.0).toImage(), expected);
    renderer.join();
}

}  // namespace
