// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "match/match_replay.h"
#include "match/review.h"
#include "match/review_screen.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/help_screen.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/dialogs/review_graph.h"
#include "shell/dialogs/review_move_list.h"
#include "shell/dialogs/review_screen.h"
#include "shell/dialogs/review_texts.h"
#include "shell/dialogs/statistics_screen.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/text_fit.h"
#include "shell/window/match_review.h"
#include "tests/support/shell_window.h"
#include "tests/support/spoken_language.h"

namespace {

using testing_support::SpokenLanguage;

// How a text is measured here: each line by its advance, as Qt rounds it;
// the lines one below the other.
QSize textSize(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const int height = lines.size() == 1 ? metrics.height()
                                         : static_cast<int>(lines.size()) * metrics.lineSpacing();
    return {width, height};
}

std::string nameOf(const QWidget* widget, const QString& text) {
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return (name + QStringLiteral(" \"") + text + QLatin1Char('"')).toStdString();
}

// A text on the screen: the widget that shows it, the rectangle its words
// take in the widget's parent, and the rectangle they must keep to there.
struct PlacedText {
    const QWidget* widget;
    QString text;
    QRect words;
    QRect place;
};

// The texts a widget shows, each with its place: a label's words within its
// rectangle, a word-wrapped label's as they wrap there; a check box's or radio button's, from its
// mark to the end of its words, within its group; a group frame's title on the frame's top line,
// with as much line showing after it as before it. Every place lies within the widget's parent, two
// pixels clear of its edges.
std::vector<PlacedText> textsOf(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr) {
        return {};
    }
    const QRect inner = parent->rect().adjusted(2, 2, -2, -2);
    std::vector<PlacedText> texts;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) {
            return {};
        }
        const QRect room = label->contentsRect().translated(label->pos());
        // A single line may be taller than its label, as the status panel's
        // large digits are: its words take the label's height.
        QSize size = textSize(label->font(), label->text());
        if (label->wordWrap()) {
            size = QFontMetrics(label->font())
                       .boundingRect(room, Qt::TextWordWrap, label->text())
                       .size();
        } else if (!label->text().contains(QLatin1Char('\n'))) {
            size.setHeight(std::min(size.height(), room.height()));
        }
        const QRect words = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, room);
        texts.push_back({label, label->text(), words, room & inner});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty()) {
            return {};
        }
        const QSize words = textSize(button->font(), button->text());
        const int needed = button->sizeHint().width();
        texts.push_back({button, button->text(),
                         QRect(button->x(), button->y() + (button->height() - words.height()) / 2,
                               needed, words.height()),
                         inner});
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const QRect words(group->x() + title.x(), group->y() + title.y(),
                          textSize(group->font(), group->title()).width(), title.height());
        texts.push_back({group, group->title(), words,
                         QRect(group->x() + title.x(), group->y(), group->width() - 2 * title.x(),
                               group->height())});
    }
    return texts;
}

// A label too narrow for its text at the size it was laid out with takes the
// largest pixel size at which the text fits, down to the smallest the game
// sets; one that fits keeps its font exactly, not even set on it.
TEST(TextFit, ALabelTakesTheLargestSizeAtWhichItsTextFits) {
    const QFont design = shell::pixelFont(QStringLiteral("Arial"), 13);
    const QString text = QStringLiteral("Größter Vorsprung");
    const int natural = textSize(design, text).width();
    for (const int width : {natural + 10, natural, natural - 1, natural * 3 / 4, natural / 2, 20}) {
        QWidget parent;
        QLabel label(text, &parent);
        label.setFont(design);
        label.setGeometry(0, 0, width, 16);
        shell::fitLabelText(&label);
        const int pixels = label.font().pixelSize();
        if (width >= natural) {
            EXPECT_FALSE(label.testAttribute(Qt::WA_SetFont) && label.font() != design) << width;
            EXPECT_EQ(pixels, 13) << width;
            continue;
        }
        QFont larger = design;
        larger.setPixelSize(pixels + 1);
        EXPECT_LT(pixels, 13) << width;
        EXPECT_GE(pixels, shell::kSmallestTextPixels) << width;
        EXPECT_GT(textSize(larger, text).width(), width) << width << ": a larger size fits";
        if (pixels > shell::kSmallestTextPixels) {
            EXPECT_LE(textSize(label.font(), text).width(), width) << width;
        }
    }
}

// A word-wrapped label keeps its lines within its height as well: at the
// size laid out its words take three lines of its two.
TEST(TextFit, AWrappedLabelFitsItsLinesToItsHeight) {
    const QFont design = shell::pixelFont(QStringLiteral("Arial"), 13);
    const QString text =
        QStringLiteral("Die Aufzeichnungen werden beiseitegelegt, nicht gelöscht.");
    QWidget parent;
    QLabel label(text, &parent);
    label.setFont(design);
    label.setWordWrap(true);
    const int width = textSize(design, text).width() * 2 / 5;
    const int height = 2 * QFontMetrics(design).lineSpacing();
    label.setGeometry(0, 0, width, height);
    ASSERT_GT(QFontMetrics(design).boundingRect(label.rect(), Qt::TextWordWrap, text).height(),
              height);
    shell::fitLabelText(&label);
    const auto wrappedHeight = [&](int pixels) {
        QFont font = design;
        font.setPixelSize(pixels);
        return QFontMetrics(font).boundingRect(label.rect(), Qt::TextWordWrap, text).height();
    };
    const int pixels = label.font().pixelSize();
    EXPECT_LT(pixels, 13);
    EXPECT_LE(wrappedHeight(pixels), height);
    EXPECT_GT(wrappedHeight(pixels + 1), height) << "a larger size fits";
}

// A group's title set smaller leaves its radio buttons their own size; a
// radio button's caption keeps clear of the next one on its row, and one at
// the end of its row moves left into the room the one before it leaves
// before it is set smaller.
TEST(TextFit, AGroupsTitleAndItsChoicesFitEachOnItsOwn) {
    QWidget stage;
    QGroupBox* group = shell::makeGroup(QStringLiteral("A title much too long for its frame"),
                                        QRect(0, 0, 129, 80), &stage);
    auto* left = new QRadioButton(QStringLiteral("Neighbour"), group);
    auto* right = new QRadioButton(QStringLiteral("Two"), group);
    auto* below = new QRadioButton(QStringLiteral("Alone on its row"), group);
    left->adjustSize();
    right->adjustSize();
    below->adjustSize();
    auto* first = new QRadioButton(QStringLiteral("Ab"), group);
    auto* last = new QRadioButton(QStringLiteral("Moving"), group);
    for (QRadioButton* button : {first, last}) {
        button->adjustSize();
    }
    left->move(5, 16);
    right->move(60, 16);
    below->move(5, 36);
    first->move(5, 56);
    last->move(69, 56);
    ASSERT_GT(last->x() + last->width(), 127) << "the caption would run into the frame";
    const int designPixels = left->font().pixelSize();
    shell::fitGroupTitle(group);
    shell::fitChoiceCaptions(group);
    EXPECT_LT(group->font().pixelSize(), designPixels);
    EXPECT_LE(textSize(group->font(), group->title()).width(), 129 - 16);
    EXPECT_LT(left->font().pixelSize(), designPixels) << "it ran into its neighbour";
    EXPECT_LE(left->geometry().right(), right->x() - 1);
    EXPECT_EQ(right->font().pixelSize(), designPixels);
    EXPECT_EQ(below->font().pixelSize(), designPixels) << "the whole row is its own";
    EXPECT_LT(last->x(), 69);
    EXPECT_GT(last->x(), first->geometry().right());
    EXPECT_LE(last->geometry().right(), 127);
    EXPECT_EQ(last->font().pixelSize(), designPixels) << "moved, it fits at its own size";
}

// A two-player match on 5 x 5 in which green takes every red ball.
const QByteArray kRecord =
    "# green: human\n# red: human\n# size: 5\n# style: Default\n# holes: none\n"
    "# result: green\n# points: 8-0\n"
    "a1-b1\ne1-e2\nb1-d1\na5-a4\na1-a3\na5-c5\ne5-d5\n";

// The main window with every overlay made: the pause and game-over dialogs,
// the help screen, a statistics screen asking before it clears, and the
// review of a record, rated, at its last move.
class TextsFit : public testing_support::ProgramFolder,
                 public testing::WithParamInterface<QString> {
protected:
    void makeScreens() {
        window = makeWindow();
        window->pauseDialog();
        window->gameOverDialog();
        window->helpScreen();
        statistics = std::make_unique<shell::StatisticsScreen>(*window);
        type(*statistics, Qt::Key_C);
        window->reviewRecord(
            std::get<match::MatchRecord>(match::parseRecord(kRecord.toStdString())));
        window->matchReview().tick();
        review = window->findChild<shell::ReviewScreen*>();
        ASSERT_NE(review, nullptr);
        type(*review, Qt::Key_End);
    }

    std::vector<PlacedText> allTexts() const {
        std::vector<PlacedText> texts;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            for (const PlacedText& text : textsOf(widget)) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    std::unique_ptr<shell::MainWindow> window;
    std::unique_ptr<shell::StatisticsScreen> statistics;
    shell::ReviewScreen* review = nullptr;
};

// Each text, in the font it ends up with, stays within its place, and no two
// texts that show together run into each other (those shown one instead of
// the other, as the game-over dialog's labels, are hidden until then).
TEST_P(TextsFit, EveryTextStaysInItsPlaceAndClearOfTheOthers) {
    const SpokenLanguage language(GetParam());
    makeScreens();
    const std::vector<PlacedText> texts = allTexts();
    ASSERT_GE(texts.size(), 100U);
    for (const PlacedText& text : texts) {
        EXPECT_TRUE(text.place.contains(text.words))
            << nameOf(text.widget, text.text) << " takes (" << text.words.x() << ", "
            << text.words.y() << ") " << text.words.width() << " x " << text.words.height()
            << ", its place is (" << text.place.x() << ", " << text.place.y() << ") "
            << text.place.width() << " x " << text.place.height();
        EXPECT_GE(text.widget->font().pixelSize(), shell::kSmallestTextPixels)
            << nameOf(text.widget, text.text);
    }
    for (const PlacedText& a : texts) {
        for (const PlacedText& b : texts) {
            if (&a < &b && a.widget->parentWidget() == b.widget->parentWidget() &&
                !a.widget->isHidden() && !b.widget->isHidden()) {
                EXPECT_FALSE(a.words.intersects(b.words))
                    << nameOf(a.widget, a.text) << " runs into " << nameOf(b.widget, b.text);
            }
        }
    }
}

// The review's sentences change with the move shown: each is fitted to its
// label with the longest numbers a match brings, the record's seven moves
// stretched to 98 as a long match on 7 x 7 runs, every label of each side,
// the analysis under way and done, and every stage of a try. The graph's
// edges name the largest lead a 7 x 7 table allows.
TEST_P(TextsFit, EveryReviewSentenceFitsItsPlace) {
    const SpokenLanguage language(GetParam());
    makeScreens();
    match::Review shown = *window->matchReview().review();
    const std::vector<match::ReplayedMove> played = shown.match.moves;
    shown.match.moves.clear();
    for (std::size_t k = 0; k < 98; ++k) {
        shown.match.moves.push_back(played[k % played.size()]);
    }
    const match::CandidateMove better{5, 4, 3, 2};
    match::MoveRating best;
    best.greenValue = 1.0;
    shown.ratings.assign(shown.match.moves.size(), best);
    shown.ratings.back().reset();
    const auto check = [&](const char* what) {
        review->showReview(shown, window->game().settings);
        for (const QLabel* label : {review->headerLabel, review->moveLabel,
                                    review->turningPointLabel, review->tryAgainLabel}) {
            for (const PlacedText& text : textsOf(label)) {
                EXPECT_TRUE(text.place.contains(text.words))
                    << what << ": " << nameOf(label, text.text) << " takes " << text.words.height()
                    << " pixels of " << text.place.height();
                EXPECT_GE(label->font().pixelSize(), shell::kSmallestTextPixels)
                    << what << ": " << nameOf(label, text.text);
            }
        }
        // The list's rows, each word within its column as Qt's styles lay a
        // cell's words out: a focus frame's margin and a pixel on either side.
        const shell::ReviewMoveList& list = *review->moveList;
        const QFontMetrics metrics(list.font());
        const int margins =
            2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
        EXPECT_GE(list.font().pixelSize(), shell::kSmallestTextPixels);
        for (int row = 0; row < list.rowCount(); ++row) {
            const QStringList words = list.rowWords(row);
            for (int column = 0; column < words.size(); ++column) {
                EXPECT_LE(metrics.horizontalAdvance(words[column]) + margins,
                          list.columnWidth(column))
                    << what << ": the list's " << words[column].toStdString();
            }
        }
    };
    check("the opening, the analysis under way");
    for (std::size_t move : {97U, 98U}) {
        shown.current = move;
        shown.ratings.back().reset();
        check("a move not rated yet");
        for (const match::MoveLabel label :
             {match::MoveLabel::Best, match::MoveLabel::Good, match::MoveLabel::Inaccuracy,
              match::MoveLabel::Mistake, match::MoveLabel::Blunder}) {
            shown.ratings[move - 1] = match::MoveRating{.label = label,
                                                        .lostBalls = 24.5,
                                                        .greenValue = -20.0,
                                                        .better = better,
                                                        .depth = 1};
            check("a rated move, its better one after it");
        }
        shown.ratings[move - 1]->gaveMatchAway = true;
        check("a match given away");
    }
    ASSERT_TRUE(match::reviewComplete(shown));
    check("the turning point");
    ASSERT_TRUE(match::startTryAgain(shown));
    check("a try to pick");
    shown.tryAgain.tried = better;
    shown.tryAgain.judging = true;
    check("a try judged");
    shown.tryAgain.judging = false;
    shown.tryAgain.triedRating.lostBalls = 24.5;
    for (const bool gaveAway : {false, true}) {
        shown.tryAgain.triedRating.gaveMatchAway = gaveAway;
        for (const auto verdict :
             {match::TryAgain::Verdict::AsGood, match::TryAgain::Verdict::NotAsGood,
              match::TryAgain::Verdict::BestShown}) {
            shown.tryAgain.verdict = verdict;
            check("a try's verdict");
        }
    }
    shown.tryAgain = {};
    for (const char* result : {"green", "red", "draw", "abandoned", "?"}) {
        shown.record.headers = {{"date", "2026-12-28 23:59"}, {"result", result}};
        for (const match::GameMode red : {match::GameMode::TwoPlayers, match::GameMode::Normal}) {
            shown.match.redPlayer = red;
            check("the header");
        }
    }

    // The graph's words: its edges, the legend and the move numbers.
    const shell::GraphLayout& graph = review->graph->layout();
    EXPECT_GE(graph.font.pixelSize(), shell::kSmallestTextPixels);
    ASSERT_FALSE(graph.moveNumbers.empty());
    for (const shell::GraphLayout::Text& text : shell::textsOf(graph)) {
        EXPECT_LE(QFontMetricsF(graph.font).horizontalAdvance(text.words), text.place.width())
            << text.words.toStdString();
        EXPECT_TRUE(QRectF(review->graph->rect()).contains(text.place)) << text.words.toStdString();
    }
}

// Under the pseudo-translation every text shows accented words: one that
// does not was left out of the translation. Numbers, the contact address and
// the game's name are no words to translate.
TEST_F(TextsFit, EveryTextIsTranslated) {
    const SpokenLanguage pseudo(QStringLiteral("pseudo"));
    makeScreens();
    const auto translated = [](const QString& text) {
        return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) ||
               text.contains(QRegularExpression(QStringLiteral("[àçéîñöšüýž]"))) ||
               text == QLatin1String("quellinor@example.org");
    };
    for (const PlacedText& text : allTexts()) {
        EXPECT_TRUE(translated(text.text)) << nameOf(text.widget, text.text);
    }
    // The graph draws its words itself.
    for (const match::Cell side : {match::Cell::Green, match::Cell::Red}) {
        EXPECT_TRUE(translated(shell::aheadWords(side, 12)))
            << shell::aheadWords(side, 12).toStdString();
    }
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        EXPECT_TRUE(translated(widget->accessibleName()))
            << nameOf(widget, widget->accessibleName());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::ValuesIn(testing_support::testedLanguages()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
