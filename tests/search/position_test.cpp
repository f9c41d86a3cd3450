// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search's own picture of a position, one bit per cell: its moves and
// their results against the rules played out on a plain board (a board
// carried over to the search, and its moves carried back, the way the game
// does), and the scores of a match that is over or decided.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "match/board_search.h"
#include "search/evaluation.h"
#include "search/position.h"
#include "search/transposition_table.h"
#include "tests/support/board_rules.h"
#include "tests/support/table_rows.h"

namespace {

using match::candidateOf;
using match::Cell;
using match::searchPositionOf;
using match::sideOf;
using search::Move;
using search::Position;
using testing_support::Table;
using testing_support::tableOf;

// On random tables of every size, with and without holes: the moves are
// exactly the legal ones, a copy to each cell once and every jump, and
// playing any of them leaves the position the rules leave, with its key. A
// shift that carried a ball over the edge of a column or of the table, a hole
// taken for an empty cell, a conversion missed, or a key that a move or a
// pass leaves out of step with the position would show here.
TEST(SearchPosition, MovesAndTheirResultsFollowTheRules) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        const int size = 5 + round % 3;
        const Table table = testing_support::randomTable(random, size, round % 2 == 0);
        const Position pos = searchPositionOf(table.board, size);
        for (const Cell colour : {Cell::Green, Cell::Red}) {
            const int side = sideOf(colour);
            const std::uint64_t key = search::positionKey(pos, side);
            EXPECT_EQ(search::keyAfterPass(key), search::positionKey(pos, 1 - side));
            EXPECT_NE(key, search::positionKey(pos, 1 - side));
            std::vector<Move> moves(search::kMaxMoves);
            moves.resize(static_cast<std::size_t>(search::generateMoves(pos, side, moves.data())));

            std::set<std::pair<int, int>> expectedJumps;
            std::set<int> expectedCopyTargets;
            for (int fx = 1; fx <= size; ++fx) {
                for (int fy = 1; fy <= size; ++fy) {
                    for (int tx = 1; tx <= size; ++tx) {
                        for (int ty = 1; ty <= size; ++ty) {
                            const auto m = testing_support::moveOf(fx, fy, tx, ty);
                            if (!testing_support::isLegal(table.board, colour, m)) {
                                continue;
                            }
                            if (match::moveReach(fx, fy, tx, ty) == match::MoveKind::Copy) {
                                expectedCopyTargets.insert(search::cellIndex(tx, ty));
                            } else {
                                expectedJumps.insert(
                                    {search::cellIndex(fx, fy), search::cellIndex(tx, ty)});
                            }
                        }
                    }
                }
            }

            std::multiset<int> copyTargets;
            std::set<std::pair<int, int>> jumps;
            for (const Move m : moves) {
                const match::CandidateMove candidate = candidateOf(m);
                ASSERT_TRUE(testing_support::isLegal(table.board, colour, candidate))
                    << testing_support::text(candidate) << " round " << round;
                EXPECT_EQ(m.isCopy(), candidate.isCopy()) << testing_support::text(candidate);
                if (m.isCopy()) {
                    copyTargets.insert(m.to());
                } else {
                    jumps.insert({m.from(), m.to()});
                }

                Position played = pos;
                const search::Bits captured = search::playMove(played, side, m);
                EXPECT_EQ(search::keyAfter(key, side, m, captured),
                          search::positionKey(played, 1 - side))
                    << "the key kept up to date by the move";
                match::Board board = table.board;
                testing_support::playByTheRules(board, colour, candidate);
                const Position expected = searchPositionOf(board, size);
                ASSERT_EQ(played.balls, expected.balls) << testing_support::text(candidate);
                ASSERT_EQ(played.open, expected.open);
            }
            EXPECT_EQ(std::set<int>(copyTargets.begin(), copyTargets.end()), expectedCopyTargets)
                << "round " << round;
            EXPECT_EQ(copyTargets.size(), expectedCopyTargets.size()) << "a copy target twice";
            EXPECT_EQ(jumps, expectedJumps) << "round " << round;
            EXPECT_EQ(search::canMove(pos, side), !moves.empty());
        }
    }
}

struct DecidedCase {
    const char* what;
    std::vector<std::string_view> rows;
    Cell toMove;
    std::optional<int> score;
};

void PrintTo(const DecidedCase& c, std::ostream* os) {
    *os << c.what;
}

class Decided : public ::testing::TestWithParam<DecidedCase> {};

TEST_P(Decided, ScoresAMatchThatIsOverOrSettled) {
    const DecidedCase& c = GetParam();
    const Table table = tableOf(c.rows);
    const Position pos = searchPositionOf(table.board, table.size);
    EXPECT_EQ(search::decidedScore(pos, sideOf(c.toMove)), c.score) << c.what;
}

// Green on (1, 1) is walled in by red balls and holes in the tables below;
// red's ball on (5, 5) can copy its way into every empty cell, unless a pocket
// of them lies behind holes.
INSTANTIATE_TEST_SUITE_P(
    Ends, Decided,
    ::testing::Values(DecidedCase{"a full table: the counts",
                                  {"GGGGG", "GGGGG", "GGGRR", "RRRRR", "RRRRR"},
                                  Cell::Green,
                                  search::finalScore(13, 12)},
                      DecidedCase{"a full table, from red's side",
                                  {"GGGGG", "GGGGG", "GGGRR", "RRRRR", "RRRRR"},
                                  Cell::Red,
                                  search::finalScore(12, 13)},
                      DecidedCase{"green gone",
                                  {"R....", ".....", ".....", ".....", "....R"},
                                  Cell::Red,
                                  search::finalScore(2, 0)},
                      DecidedCase{
                          "green stopped and red fills the rest: the empty cells count for red",
                          {"GR#..", "RR#..", "###..", ".....", "....R"},
                          Cell::Green,
                          search::finalScore(1, 4 + 15)},
                      DecidedCase{"the same seen by red, who moves on alone",
                                  {"GR#..", "RR#..", "###..", ".....", "....R"},
                                  Cell::Red,
                                  search::finalScore(4 + 15, 1)},
                      DecidedCase{"both stopped: the counts",
                                  {"GR##.", "RR##.", "####.", "####.", "....."},
                                  Cell::Green,
                                  search::finalScore(1, 3)},
                      DecidedCase{"green stopped, but two cells lie behind holes: green passes",
                                  {"GR#..", "RR###", "###..", ".....", "....R"},
                                  Cell::Green,
                                  std::nullopt},
                      DecidedCase{"the opening",
                                  {"G...R", ".....", ".....", ".....", "R...G"},
                                  Cell::Green,
                                  std::nullopt}));

// Any win outscores any estimate, and a bigger win a smaller one; the
// estimate of a position follows the ball difference.
TEST(SearchEvaluation, WinsOutrankEveryEstimate) {
    const Table crowded = tableOf({"GGGGG", "GGGGG", "GGG..", ".....", "....R"});
    const Position pos = searchPositionOf(crowded.board, crowded.size);
    const int greenAhead = search::evaluate(pos, search::kGreen);
    EXPECT_GT(greenAhead, 0);
    EXPECT_EQ(search::evaluate(pos, search::kRed), -greenAhead)
        << "one estimate, seen from either side";
    EXPECT_GT(search::finalScore(2, 1), greenAhead);
    EXPECT_GT(search::finalScore(3, 1), search::finalScore(2, 1));
    EXPECT_LT(search::finalScore(1, 2), -greenAhead);
    EXPECT_EQ(search::finalScore(4, 4), 0);
}

}  // namespace
