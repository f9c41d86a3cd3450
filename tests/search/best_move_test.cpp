// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The searching computer: the moves it finds and avoids, its passes, and the
// promises the game relies on: only legal moves, never a hole, the same move
// for the same position and budget, the table only saving work, and a
// cancelled search still answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "match/board_search.h"
#include "search/best_move.h"
#include "search/evaluation.h"
#include "search/position.h"
#include "tests/support/board_rules.h"
#include "tests/support/table_rows.h"

namespace {

using match::candidateOf;
using match::Cell;
using match::searchPositionOf;
using match::sideOf;
using search::Budget;
using search::Result;
using testing_support::moveOf;
using testing_support::Table;
using testing_support::tableOf;
using testing_support::text;

// The search's move in the board's cells, for messages.
std::string text(search::Move m) {
    return text(candidateOf(m));
}

// A search to exactly this depth, however many nodes it takes.
Budget toDepth(int depth, bool useTable = true) {
    Budget budget;
    budget.maxNodes = UINT64_MAX;
    budget.maxTime = std::chrono::milliseconds{0};
    budget.maxDepth = depth;
    budget.useTable = useTable;
    return budget;
}

Result searchTable(const Table& table, Cell side, const Budget& budget,
                   const std::atomic<bool>* cancel = nullptr) {
    return search::bestMove(searchPositionOf(table.board, table.size), sideOf(side), budget,
                            cancel);
}

struct BestMoveCase {
    const char* what;
    std::vector<std::string_view> rows;
    Cell side;
    match::CandidateMove expected;
};

void PrintTo(const BestMoveCase& c, std::ostream* os) {
    *os << c.what;
}

class OneMoveAhead : public ::testing::TestWithParam<BestMoveCase> {};

TEST_P(OneMoveAhead, TakesTheMoveThatGainsMost) {
    const BestMoveCase& c = GetParam();
    const Result result = searchTable(tableOf(c.rows), c.side, toDepth(1));
    ASSERT_TRUE(result.move) << c.what;
    EXPECT_EQ(text(*result.move), text(c.expected)) << c.what;
    EXPECT_EQ(result.depth, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, OneMoveAhead,
    ::testing::Values(
        // A jump onto (3, 2) converts four; the copy onto (2, 1) two.
        BestMoveCase{"four by a jump",
                     {"G.R..", ".R.R.", "..R..", ".....", "....."},
                     Cell::Green,
                     moveOf(1, 1, 3, 2)},
        BestMoveCase{"the same for red",
                     {"R.G..", ".G.G.", "..G..", ".....", "....."},
                     Cell::Red,
                     moveOf(1, 1, 3, 2)},
        // The copy onto (2, 2) and the jumps onto (1, 3) and (3, 2) convert
        // two each; the copy's ball stays as well.
        BestMoveCase{"a copy rather than a jump that converts as many",
                     {"G.R...", "......", ".R....", "R.....", "......", "......"},
                     Cell::Green,
                     moveOf(1, 1, 2, 2)},
        // The last two red balls, in the corner of the largest table: the
        // copy onto (6, 6) and the jump onto (7, 7) both convert them.
        BestMoveCase{"the last red balls in the far corner of a 7 x 7 table",
                     {"G......", ".......", ".......", ".......", ".....G.", "......R", ".....R."},
                     Cell::Green,
                     moveOf(6, 5, 6, 6)}));

// Green's copy onto (3, 3) converts three red balls at once, but red's ball
// on (5, 3) then jumps onto (3, 4) and converts six. One move ahead the
// search falls for it; looking further it does not.
TEST(LookingAhead, AvoidsAMoveThatTheOpponentAnswersByConvertingMore) {
    const Table table = tableOf({".....", "..R..", "G..RR", ".G.R.", "..GG."});
    const auto greedy = searchTable(table, Cell::Green, toDepth(1)).move;
    ASSERT_TRUE(greedy);
    ASSERT_EQ(text(*greedy), text(moveOf(2, 4, 3, 3)));
    for (const int depth : {2, 3, 4}) {
        const auto careful = searchTable(table, Cell::Green, toDepth(depth)).move;
        ASSERT_TRUE(careful);
        EXPECT_NE(careful->to(), search::cellIndex(3, 3)) << depth << ": " << text(*careful);
    }
}

TEST(LookingAhead, ASideThatCannotMovePasses) {
    const std::vector<std::vector<std::string_view>> positions = {
        {"GRGRG", "RGRGR", "GRGRG", "RGRGR", "GRGRG"},  // the table full
        {"GR#..", "RR#..", "###..", ".....", "....R"},  // green walled in
        {"R....", ".....", "..R..", ".....", "....."},  // green gone
    };
    for (const auto& rows : positions) {
        const Result result = searchTable(tableOf(rows), Cell::Green, Budget{});
        EXPECT_FALSE(result.move) << rows[0] << " / " << rows[1];
    }
}

// A hole ringed by eight red balls: entering it would convert all of them.
TEST(LookingAhead, NeverTargetsAHole) {
    const Table table = tableOf({"G....", ".RRR.", ".R#R.", ".RRR.", "....."});
    for (const int depth : {1, 3}) {
        const auto move = searchTable(table, Cell::Green, toDepth(depth)).move;
        ASSERT_TRUE(move);
        EXPECT_TRUE(testing_support::isLegal(table.board, Cell::Green, candidateOf(*move)))
            << text(*move);
    }
}

// Plain minimax over the rules on a plain board: every move, no pruning, no
// table, a pass when the side cannot move; the same estimate and end scores
// as the search. Its score is what the search must find exactly.
int minimax(const match::Board& board, int size, Cell side, int depth) {
    const search::Position pos = searchPositionOf(board, size);
    if (const std::optional<int> decided = search::decidedScore(pos, sideOf(side))) {
        return *decided;
    }
    if (depth == 0) {
        return search::evaluate(pos, sideOf(side));
    }
    const Cell other = match::opponentOf(side);
    std::optional<int> best;
    for (const match::CandidateMove& m : testing_support::legalMoves(board, size, side)) {
        match::Board child = board;
        testing_support::playByTheRules(child, side, m);
        const int score = -minimax(child, size, other, depth - 1);
        best = std::max(best.value_or(score), score);
    }
    return best ? *best : -minimax(board, size, other, depth - 1);
}

// Small random tables, and one where green is walled in and passes while red
// moves (two cells behind holes keep the match open), searched to depths 1 to
// 3 with the table and without: the score is minimax's, and the move chosen
// scores it.
TEST(LookingAhead, ScoresEveryPositionAsPlainMinimaxDoes) {
    std::mt19937 random(3);
    std::vector<Table> tables = {tableOf({"GR#..", "RR###", "###..", ".....", "....R"})};
    while (tables.size() < 16) {
        tables.push_back(testing_support::randomTable(random, 5, tables.size() % 2 == 0));
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const Table& table = tables[i];
        for (const Cell side : {Cell::Red, Cell::Green}) {
            if (!testing_support::canMoveByTheRules(table.board, table.size, side)) {
                continue;
            }
            for (const int depth : {1, 2, 3}) {
                const int expected = minimax(table.board, table.size, side, depth);
                for (const bool useTable : {true, false}) {
                    const Result result = searchTable(table, side, toDepth(depth, useTable));
                    ASSERT_TRUE(result.move);
                    EXPECT_EQ(result.score, expected)
                        << "table " << i << ", depth " << depth << ", table " << useTable;
                    match::Board after = table.board;
                    testing_support::playByTheRules(after, side, candidateOf(*result.move));
                    EXPECT_EQ(-minimax(after, table.size, match::opponentOf(side), depth - 1),
                              expected)
                        << "table " << i << ", depth " << depth << ": " << text(*result.move);
                }
            }
        }
    }
}

// The score of any move asked for, not only the chosen one, is minimax's at
// the depth of the result (and one ply less deep), and asking changes neither the move nor its
// score: what the review compares a played move with the best by.
TEST(LookingAhead, ScoresAGivenMoveAsPlainMinimaxDoes) {
    std::mt19937 random(11);
    for (int round = 0; round < 8; ++round) {
        const Table table = testing_support::randomTable(random, 5, round % 2 == 0);
        for (const Cell side : {Cell::Green, Cell::Red}) {
            const std::vector<match::CandidateMove> moves =
                testing_support::legalMoves(table.board, table.size, side);
            for (std::size_t i = 0; i < moves.size(); i += 3) {
                match::Board after = table.board;
                testing_support::playByTheRules(after, side, moves[i]);
                const search::Move move =
                    search::Move::of(search::cellIndex(moves[i].fromX, moves[i].fromY),
                                     search::cellIndex(moves[i].toX, moves[i].toY));
                for (const int depth : {1, 3}) {
                    const Result plain = searchTable(table, side, toDepth(depth));
                    const Result scored =
                        search::bestMove(searchPositionOf(table.board, table.size), sideOf(side),
                                         toDepth(depth), nullptr, move);
                    ASSERT_TRUE(scored.scoredScore);
                    EXPECT_EQ(*scored.scoredScore,
                              -minimax(after, table.size, match::opponentOf(side), depth - 1))
                        << "round " << round << ", depth " << depth << ": " << text(moves[i]);
                    if (depth == 1) {
                        EXPECT_FALSE(scored.scoredScoreOneLess);
                    } else {
                        ASSERT_TRUE(scored.scoredScoreOneLess);
                        EXPECT_EQ(*scored.scoredScoreOneLess,
                                  -minimax(after, table.size, match::opponentOf(side), depth - 2))
                            << "round " << round << ", one ply less: " << text(moves[i]);
                    }
                    EXPECT_EQ(scored.score, plain.score);
                    EXPECT_EQ(scored.move, plain.move);
                }
            }
        }
    }
}

// Random tables of every size, holes or none, crowded or open, either side to
// move: every move is legal, and a side is answered with nothing exactly when
// the rules leave it no move.
TEST(SearchPromises, OnlyLegalMovesOnRandomTables) {
    std::mt19937 random(7);
    Budget budget;
    budget.maxNodes = 3000;
    for (int round = 0; round < 300; ++round) {
        const int size = 5 + round % 3;
        const Table table = testing_support::randomTable(random, size, round % 3 == 0);
        for (const Cell side : {Cell::Green, Cell::Red}) {
            const Result result = searchTable(table, side, budget);
            if (!testing_support::canMoveByTheRules(table.board, size, side)) {
                EXPECT_FALSE(result.move) << "round " << round;
                continue;
            }
            ASSERT_TRUE(result.move) << "round " << round;
            EXPECT_TRUE(testing_support::isLegal(table.board, side, candidateOf(*result.move)))
                << "round " << round << ": " << text(*result.move);
            EXPECT_LE(result.nodes, budget.maxNodes);
        }
    }
}

// Positions from a few random moves into a 7 x 7 match, where the tree has
// many transpositions.
std::vector<Table> midgames(int count) {
    std::mt19937 random(11);
    std::vector<Table> tables;
    while (static_cast<int>(tables.size()) < count) {
        Table table =
            tableOf({"G.....R", ".......", ".......", ".......", ".......", ".......", "R.....G"});
        Cell side = Cell::Green;
        for (int ply = 0; ply < 12; ++ply, side = match::opponentOf(side)) {
            const std::vector<match::CandidateMove> moves =
                testing_support::legalMoves(table.board, 7, side);
            if (!moves.empty()) {
                testing_support::playByTheRules(table.board, side, moves[random() % moves.size()]);
            }
        }
        tables.push_back(table);
    }
    return tables;
}

// Searched to depths 3 and 4 alternately.
TEST(SearchPromises, TheTableChangesNeitherMoveNorScoreAtAGivenDepth) {
    const std::vector<Table> positions = midgames(12);
    std::uint64_t nodesWith = 0;
    std::uint64_t nodesWithout = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Table& table = positions[i];
        const Cell side = i % 4 < 2 ? Cell::Green : Cell::Red;
        const int depth = 3 + static_cast<int>(i % 2);
        const Result with = searchTable(table, side, toDepth(depth, true));
        const Result without = searchTable(table, side, toDepth(depth, false));
        ASSERT_TRUE(with.move && without.move);
        EXPECT_EQ(text(*with.move), text(*without.move)) << "position " << i;
        EXPECT_EQ(with.score, without.score) << "position " << i;
        nodesWith += with.nodes;
        nodesWithout += without.nodes;
    }
    EXPECT_LT(nodesWith, nodesWithout) << "the table saves work";
}

// A memory kept from search to search (a review's worker) answers as a new
// one does, the same position searched again included, and so does one kept
// through a search of another budget, whose table has another size.
TEST(SearchPromises, TheSameBudgetGivesTheSameMoveInANewOrAKeptMemory) {
    Budget budget;
    budget.maxNodes = 40'000;
    budget.maxTime = std::chrono::milliseconds{0};
    Budget small = budget;
    small.maxNodes = 3'000;
    search::SearchMemory kept;
    for (const Table& table : midgames(6)) {
        const search::Position pos = searchPositionOf(table.board, table.size);
        const int red = sideOf(Cell::Red);
        const Result fresh = search::bestMove(pos, red, budget);
        for (const Budget* before : {&budget, &small}) {
            search::bestMove(pos, red, *before, kept);
            const Result again = search::bestMove(pos, red, budget, kept);
            ASSERT_TRUE(fresh.move && again.move);
            EXPECT_EQ(text(*fresh.move), text(*again.move));
            EXPECT_EQ(fresh.nodes, again.nodes);
            EXPECT_EQ(fresh.depth, again.depth);
            EXPECT_EQ(fresh.score, again.score);
        }
    }
}

// Cancelled before it starts, the search completes no iteration, yet still
// answers with a legal move, and with nothing for a side that cannot move.
TEST(SearchPromises, ACancelledSearchStillAnswersLegally) {
    const std::atomic<bool> cancelled{true};
    const Table open = tableOf({"G..R..", ".R....", "...G..", "......", "....R.", "G....R"});
    const Result result = searchTable(open, Cell::Green, toDepth(6), &cancelled);
    ASSERT_TRUE(result.move);
    EXPECT_TRUE(testing_support::isLegal(open.board, Cell::Green, candidateOf(*result.move)))
        << text(*result.move);
    EXPECT_EQ(result.depth, 0);

    const Table walled = tableOf({"GR#..", "RR#..", "###..", ".....", "....R"});
    EXPECT_FALSE(searchTable(walled, Cell::Green, toDepth(6), &cancelled).move);
}

}  // namespace
