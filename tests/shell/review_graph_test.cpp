// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review's graph as a player reads it: its words never drawn over, a
// scale that stays while the graph fills, move numbers under their moves.
#include "shell/dialogs/review_graph.h"

#include <gtest/gtest.h>
#include <QImage>
#include <cmath>
#include <optional>
#include <vector>

#include "match/review_screen.h"
#include "tests/support/colour_vision.h"
#include "tests/support/seen_image.h"

namespace {

using match::Cell;

const QRect kGraphPlace(12, 452, 776, 128);

// A match of moves on a table of size, the sides taking turns, green a ball
// ahead at its end; its values swing beyond either edge and back, mistakes
// and blunders between, and green leads for the last ten. Every move rated unless rated says fewer.
match::Review reviewOf(int size, std::size_t moves, std::size_t rated) {
    match::Review review;
    review.match.tableSize = size;
    match::Board end;
    end.reset(size);
    end.set(1, 1, Cell::Green);
    end.set(2, 1, Cell::Green);
    end.set(3, 1, Cell::Red);
    for (std::size_t k = 0; k < moves; ++k) {
        match::ReplayedMove move;
        move.mover = k % 2 == 0 ? Cell::Green : Cell::Red;
        move.after = end;
        review.match.moves.push_back(move);
        if (k < rated) {
            match::MoveRating rating;
            rating.greenValue =
                k + 10 >= moves ? 8.0 : 40.0 * std::sin(static_cast<double>(k) / 7.0) + 5.0;
            rating.label = k % 5 == 0   ? match::MoveLabel::Blunder
                           : k % 5 == 2 ? match::MoveLabel::Mistake
                                        : match::MoveLabel::Good;
            review.ratings.emplace_back(rating);
        } else {
            review.ratings.emplace_back();
        }
    }
    return review;
}

QImage pixelsOf(const QImage& image, const QRectF& place) {
    return image.copy(place.toAlignedRect());
}

bool hasInk(const QImage& pixels) {
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qGray(pixels.pixel(x, y)) > 60) {
                return true;
            }
        }
    }
    return false;
}

// At every move of a long match, with the turning point's flag up: the
// edge words, the legend and the move numbers show the same pixels as at
// the opening, so no line, ring, dot or flag ever crosses them.
TEST(ReviewGraph, ItsWordsAreNeverDrawnOver) {
    QWidget parent;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "red marked" : "unmarked");
        shell::ReviewGraph graph(kGraphPlace, &parent);
        match::Review review = reviewOf(7, 120, 120);
        ASSERT_TRUE(match::reviewTurningPoint(review));
        graph.showReview(review, marked);
        const std::vector<shell::GraphLayout::Text> texts = shell::textsOf(graph.layout());
        ASSERT_GT(texts.size(), 10U);
        const QImage opening = graph.grab().toImage();
        for (const shell::GraphLayout::Text& text : texts) {
            EXPECT_TRUE(hasInk(pixelsOf(opening, text.place))) << text.words.toStdString();
        }
        for (std::size_t move = 1; move <= 120; ++move) {
            review.current = move;
            graph.showReview(review, marked);
            const QImage shown = graph.grab().toImage();
            for (const shell::GraphLayout::Text& text : texts) {
                ASSERT_EQ(pixelsOf(shown, text.place), pixelsOf(opening, text.place))
                    << "move " << move << ": " << text.words.toStdString();
            }
        }
    }
}

// The scale is the table's from the first rated move on: a value stands at
// the same height whether few moves or all are rated, a lead of half the
// table's balls reaches the edge and a larger one stays there.
TEST(ReviewGraph, TheScaleIsSetByTheTableForTheWholeMatch) {
    const struct {
        int size;
        double reach;
    } tables[] = {{5, 13}, {6, 18}, {7, 25}};
    QWidget parent;
    for (const auto& table : tables) {
        SCOPED_TRACE(table.size);
        EXPECT_EQ(shell::ReviewGraph::reachOf(table.size), table.reach);
        shell::ReviewGraph graph(kGraphPlace, &parent);
        graph.showReview(reviewOf(table.size, 40, 1), false);
        const double early[] = {graph.rowOf(3.0), graph.rowOf(-table.reach)};
        graph.showReview(reviewOf(table.size, 40, 40), false);
        EXPECT_EQ(graph.rowOf(3.0), early[0]);
        EXPECT_EQ(graph.rowOf(-table.reach), early[1]);
        EXPECT_EQ(graph.rowOf(table.reach + 10), graph.rowOf(table.reach));
        EXPECT_LT(graph.rowOf(table.reach), graph.rowOf(table.reach - 1));
        const QRectF plot = graph.layout().plot;
        EXPECT_NEAR(graph.rowOf(0.0), plot.center().y(), 0.5);
        EXPECT_GT(graph.rowOf(table.reach), plot.top());
        EXPECT_LT(graph.rowOf(-table.reach), plot.bottom());
    }
}

// Numbered at a round step, each number under its move, none running into
// the next, for matches short and long.
TEST(ReviewGraph, MoveNumbersStandUnderTheirMoves) {
    QWidget parent;
    for (const std::size_t moves : {1U, 7U, 73U, 150U, 400U}) {
        SCOPED_TRACE(moves);
        shell::ReviewGraph graph(kGraphPlace, &parent);
        graph.showReview(reviewOf(7, moves, 0), false);
        const std::vector<shell::GraphLayout::Text>& numbers = graph.layout().moveNumbers;
        ASSERT_FALSE(numbers.empty());
        const std::size_t step = numbers[0].words.toULong();
        EXPECT_GE(moves, step);
        EXPECT_LT(moves, step * (numbers.size() + 1)) << "the numbers reach the end";
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const shell::GraphLayout::Text& number = numbers[i];
            const std::size_t move = step * (i + 1);
            EXPECT_EQ(number.words.toULong(), move);
            EXPECT_GE(number.place.top(), graph.layout().plot.bottom());
            EXPECT_LE(number.place.right(), graph.width());
            if (number.place.right() < graph.width()) {
                EXPECT_NEAR(number.place.center().x(), graph.columnOf(move), 1.0) << move;
            }
            if (i > 0) {
                EXPECT_GT(number.place.left(), numbers[i - 1].place.right() + 4) << move;
            }
        }
    }
}

// The seen lightness of a graph's pixels within radius of centre.
std::vector<double> seenAround(const QImage& image, QPointF centre, double radius) {
    return testing_support::seenByDeuteranope(
        image, [&](int x, int y) { return std::hypot(x - centre.x(), y - centre.y()) <= radius; });
}

// A blunder of each side at the same value, the line flat through both, and
// red ahead from move 18 to its win: in a deuteranope's eyes the two dots
// differ only in how light they are until red is marked, and then red's
// carries a ring; red's half is hatched and red's flag holed, green's half
// and green's dot stay as they were.
TEST(ReviewGraph, WithRedMarkedRedsDotsHalfAndFlagCarryTheMark) {
    match::Review review = reviewOf(7, 20, 20);
    for (std::size_t k = 0; k < 20; ++k) {
        review.ratings[k]->greenValue = k < 17 ? 10.0 : -10.0;
        review.ratings[k]->label = match::MoveLabel::Good;
    }
    match::Board redAhead;
    redAhead.reset(7);
    redAhead.set(1, 1, Cell::Red);
    review.match.moves.back().after = redAhead;
    ASSERT_EQ(match::reviewTurningPoint(review), std::optional<std::size_t>(18));
    constexpr std::size_t kGreens = 7;  // moves 7 and 8: green's and red's
    review.ratings[kGreens - 1]->label = match::MoveLabel::Blunder;
    review.ratings[kGreens]->label = match::MoveLabel::Blunder;
    review.current = 15;
    QWidget parent;
    shell::ReviewGraph graph(kGraphPlace, &parent);
    const auto shown = [&](bool marked) {
        graph.showReview(review, marked);
        return graph.grab().toImage();
    };
    const QImage plain = shown(false);
    const QImage marked = shown(true);
    const double row = graph.rowOf(10.0);
    const QPointF greenDot(graph.columnOf(kGreens), row);
    const QPointF redDot(graph.columnOf(kGreens + 1), row);
    const double radius = 6.0;  // the blunder's dot and its outline
    const std::vector<double> green = seenAround(plain, greenDot, radius);
    EXPECT_GT(testing_support::correlation(green, seenAround(plain, redDot, radius)), 0.95)
        << "unmarked, the dots differ in lightness alone";
    EXPECT_LT(testing_support::correlation(green, seenAround(marked, redDot, radius)), 0.8);
    EXPECT_EQ(seenAround(marked, greenDot, radius), green) << "green's dot as it was";

    const QRectF plot = graph.layout().plot;
    const auto band = [&](const QImage& image, double top) {
        return image.copy(QRectF(plot.left(), top, plot.width(), 8).toAlignedRect());
    };
    EXPECT_EQ(band(marked, plot.top() + 14), band(plain, plot.top() + 14)) << "green's half";
    EXPECT_NE(band(marked, plot.bottom() - 10), band(plain, plot.bottom() - 10)) << "red's half";
    const QRect flag(graph.columnOf(18) + 1, static_cast<int>(plot.top()), 13, 11);
    EXPECT_NE(marked.copy(flag), plain.copy(flag)) << "red's flag";
}

}  // namespace
