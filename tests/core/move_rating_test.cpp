// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review's judgement of a move: its loss against the best move, in
// balls, on small tables whose every line of play is counted out by hand.
#include "match/move_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "match/match_record.h"
#include "match/match_replay.h"
#include "tests/support/table_rows.h"

namespace {

using match::Cell;
using match::MoveLabel;
using testing_support::moveOf;
using testing_support::tableOf;

// One empty cell, (3, 3), with four red balls around it. Green's copy there
// fills the table with 17 green balls to 8 (a won match, 9 up). A jump onto
// it from (1, 1) leaves a cell no red ball can reach: green fills it, the
// same 17 to 8. A jump from (1, 2) lets red jump in from (1, 4), converting
// five, and green copy into (1, 4): 16 to 9. A jump from (1, 3) lets red jump
// in from (1, 5), converting four; green can only jump into (1, 5), and red
// copies into the cell it left: 10 to 15, a lost match.
const std::vector<std::string_view> kGreenToFill = {"GGGGG", "GGGGG", "GG.RR", "RRRRR", "RRRRR"};

// A won match is worth its margin plus ten balls, a lost one as much below.
constexpr double kWonByNine = 19.0;
constexpr double kWonBySeven = 17.0;
constexpr double kLostByFive = -15.0;

struct RatingCase {
    const char* name;
    Cell mover;
    match::CandidateMove played;
    double lostBalls;
    double moverValue;  // the table the move left, for the mover
    bool betterShown;
    bool gaveMatchAway;
};

TEST(MoveRating, LossesAgainstTheBestMoveAreCountedInBalls) {
    const RatingCase cases[] = {
        {"the copy that fills the table", Cell::Green, moveOf(2, 2, 3, 3), 0.0, kWonByNine, false,
         false},
        {"another copy to the same cell", Cell::Green, moveOf(2, 3, 3, 3), 0.0, kWonByNine, false,
         false},
        {"a jump that gives nothing away", Cell::Green, moveOf(1, 1, 3, 3), 0.0, kWonByNine, false,
         false},
        {"a smaller win: the balls of the margin", Cell::Green, moveOf(1, 2, 3, 3), 2.0,
         kWonBySeven, true, false},
        // The margins' 9 and -5 on the table, not the graph's 19 and -15:
        // no more balls than the table holds, and said as the match given
        // away.
        {"a jump that throws the match away", Cell::Green, moveOf(1, 3, 3, 3), 9.0 + 5.0,
         kLostByFive, true, true},
    };
    const testing_support::Table table = tableOf(kGreenToFill);
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<match::MoveRating> rating =
            match::rateMove(table.board, table.size, c.mover, c.played, match::reviewBudget());
        ASSERT_TRUE(rating);
        EXPECT_DOUBLE_EQ(rating->lostBalls, c.lostBalls);
        EXPECT_DOUBLE_EQ(rating->greenValue, c.moverValue);
        EXPECT_EQ(rating->gaveMatchAway, c.gaveMatchAway);
        EXPECT_EQ(rating->label,
                  c.gaveMatchAway ? MoveLabel::Blunder : match::labelOfLoss(c.lostBalls));
        EXPECT_EQ(rating->better.has_value(), c.betterShown);
        if (rating->better) {
            EXPECT_EQ(rating->better->toX, 3);
            EXPECT_EQ(rating->better->toY, 3);
            EXPECT_TRUE(rating->better->isCopy());
        }
    }
}

// Red's values are green's turned about: the graph stands on green's side.
// The same table with the colours swapped, red to move.
TEST(MoveRating, RedsMovesAreValuedFromGreensSide) {
    testing_support::Table table = tableOf(kGreenToFill);
    for (int x = 1; x <= table.size; ++x) {
        for (int y = 1; y <= table.size; ++y) {
            const Cell cell = table.board.at(x, y);
            table.board.set(x, y, cell == Cell::Empty ? cell : match::opponentOf(cell));
        }
    }
    const std::optional<match::MoveRating> best = match::rateMove(
        table.board, table.size, Cell::Red, moveOf(2, 2, 3, 3), match::reviewBudget());
    const std::optional<match::MoveRating> thrown = match::rateMove(
        table.board, table.size, Cell::Red, moveOf(1, 3, 3, 3), match::reviewBudget());
    ASSERT_TRUE(best && thrown);
    EXPECT_DOUBLE_EQ(best->greenValue, -kWonByNine);
    EXPECT_EQ(best->label, MoveLabel::Best);
    EXPECT_DOUBLE_EQ(thrown->greenValue, -kLostByFive);
    EXPECT_EQ(thrown->label, MoveLabel::Blunder);
    EXPECT_TRUE(thrown->gaveMatchAway);
}

// The bands grow with the loss, a move as good as the best is the best, and
// "as good as the best" for a try is the good band.
TEST(MoveRating, LabelsGrowWithTheLoss) {
    EXPECT_EQ(match::labelOfLoss(0.0), MoveLabel::Best);
    MoveLabel previous = MoveLabel::Best;
    for (double loss = 0.05; loss < 40.0; loss += 0.05) {
        const MoveLabel label = match::labelOfLoss(loss);
        EXPECT_GE(label, previous) << loss;
        EXPECT_NE(label, MoveLabel::Best) << loss;
        EXPECT_EQ(match::asGoodAsBest(loss), label <= MoveLabel::Good) << loss;
        previous = label;
    }
    EXPECT_EQ(previous, MoveLabel::Blunder);
}

// A decided match lies beyond every open estimate, for either side.
TEST(MoveRating, ADecidedMatchOutweighsAnyLead) {
    EXPECT_DOUBLE_EQ(match::ballsOfScore(250), 2.5);
    EXPECT_DOUBLE_EQ(match::ballsOfScore(-250), -2.5);
    EXPECT_DOUBLE_EQ(match::ballsOfScore(0), 0.0);
    EXPECT_DOUBLE_EQ(match::ballsOfScore(10000 + 300), 13.0);
    EXPECT_DOUBLE_EQ(match::ballsOfScore(-10000 - 100), -11.0);
    EXPECT_DOUBLE_EQ(match::tableBallsOfScore(250), 2.5);
    EXPECT_DOUBLE_EQ(match::tableBallsOfScore(10000 + 300), 3.0);
    EXPECT_DOUBLE_EQ(match::tableBallsOfScore(-10000 - 100), -1.0);
}

// The graph's value of a played match does not swing towards whoever just
// moved. The first 24 moves of a match against "Easy" on 7 x 7: the played
// move's score at the deepest depth alone leaves each value 4.4 balls on
// average from the mean of its neighbours, the search 10 times as deep
// (the mean of its two deepest iterations) 1.2.
TEST(MoveRating, TheValueOfAMatchDoesNotSwingWithTheMover) {
    const std::string record =
        "# red: Easy\n# size: 7\n# style: Default\n# holes: none\n"
        "a1-b1\ng1-g2\na1-a2\ng2-g3\na1-b2\ng3-g4\nb1-c1\ng4-f6\nb1-c2\na7-a5\nc1-d1\na5-b3\n"
        "c1-d2\na2-c3\na1-a2\nc2-a3\nb1-c2\na2-b4\na1-a2\nb4-a4\nc2-d3\ng1-e2\nc3-c4\nd2-d4\n";
    const auto parsed = match::parseRecord(record);
    ASSERT_TRUE(std::holds_alternative<match::MatchRecord>(parsed));
    const auto replayed = match::replayRecord(std::get<match::MatchRecord>(parsed));
    ASSERT_TRUE(std::holds_alternative<match::ReplayedMatch>(replayed));
    const match::ReplayedMatch& played = std::get<match::ReplayedMatch>(replayed);
    std::vector<double> values;
    for (const match::ReplayedMove& move : played.moves) {
        const std::optional<match::MoveRating> rating = match::rateMove(
            move.before, played.tableSize, move.mover, move.move, match::reviewBudget());
        ASSERT_TRUE(rating);
        values.push_back(rating->greenValue);
    }
    ASSERT_EQ(values.size(), 24U);
    double swing = 0.0;
    for (std::size_t k = 1; k + 1 < values.size(); ++k) {
        swing += std::abs(values[k] - (values[k - 1] + values[k + 1]) / 2.0);
    }
    EXPECT_LT(swing / static_cast<double>(values.size() - 2), 2.0);
}

}  // namespace
