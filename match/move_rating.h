// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "match/board.h"
#include "match/candidate_move.h"
#include "match/cell.h"
#include "search/best_move.h"

namespace match {

// How good a move was, by the balls it gave away against the best move the
// search found in the same position.
enum class MoveLabel : std::uint8_t { Best, Good, Inaccuracy, Mistake, Blunder };
inline constexpr int kMoveLabels = 5;

// The label of a move that lost this many balls against the best one; the
// bands are in move_rating.cpp, with the evidence they were chosen from.
MoveLabel labelOfLoss(double lostBalls);

// The most a loss in balls can be under the "good" band: a tried move this
// close to the best is as good as the best.
bool asGoodAsBest(double lostBalls);

// The search's score (100 to a ball, a decided match beyond every open one)
// in balls: an open position's estimate as it is, a decided match as its
// difference in balls plus kDecidedBalls towards the winner, so that on the
// graph a won match stands above any lead.
inline constexpr double kDecidedBalls = 10.0;
double ballsOfScore(int score);
// And as the table counts them: an open position's estimate, a decided
// match's own difference in balls, without the decided match's extra ones.
// A move's loss is counted in these, so that it is never more than the
// balls a player can count on the table.
double tableBallsOfScore(int score);

// The review's search: the "Hard" computer's, with a count of nodes and no
// time limit, so that the same record always gives the same review.
search::Budget reviewBudget();

// What the review found of one move.
struct MoveRating {
    MoveLabel label = MoveLabel::Best;
    // Against the best move: never below 0, nor above the table's cells.
    double lostBalls = 0.0;
    // The best move kept the mover ahead, and a result the search proved
    // better than the played move's, which left the mover no lead: a won
    // match drawn, lost or left open without a lead, or a lead in an open
    // match turned into a loss. Always a blunder, and told in those words.
    bool gaveMatchAway = false;
    // The table the move left, in balls, above 0 green ahead: the mean of the
    // played move's scores at the deepest depth and one ply less.
    double greenValue = 0.0;
    // The best move, where it was better than the one played.
    std::optional<CandidateMove> better;
    int depth = 0;  // how deep both moves were searched

    bool operator==(const MoveRating&) const = default;
};

// What a move's loss counts in its side's average: at most the least
// blunder's, so that one thrown-away match does not drown a side's other
// moves (docs/review.md says why).
double countedLoss(const MoveRating& rating);

// Rates mover's move on board (the position before it): a search within
// budget finds the best move and its score at the deepest depth it
// completes, and the played move's score at that same depth, so that the two
// are compared alike. A move tried again in the review is rated the same
// way. Nothing when cancel was set first. The search works in memory when
// one is given (a worker rating move after move keeps one), else in its own.
std::optional<MoveRating> rateMove(const Board& board, int tableSize, Cell mover,
                                   const CandidateMove& played, const search::Budget& budget,
                                   const std::atomic<bool>* cancel = nullptr,
                                   search::SearchMemory* memory = nullptr);

}  // namespace match
