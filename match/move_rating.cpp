// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/move_rating.h"

#include <algorithm>

#include "match/board_search.h"
#include "search/evaluation.h"

namespace match {

namespace {

// The upper ends of the bands, in balls lost against the best move. Chosen
// from the arena's matches (docs/review.md tells how): ...
constexpr double kGoodBand = 1.0;
constexpr double kInaccuracyBand = 2.5;
constexpr double kMistakeBand = 5.0;

// A loss this small is the rounding of two equal scores.
constexpr double kNoLoss = 1e-9;

search::Move searchMoveOf(const CandidateMove& move) {
    return search::Move::of(search::cellIndex(move.fromX, move.fromY),
                            search::cellIndex(move.toX, move.toY));
}

// Every copy to a cell leaves the same table, whichever ball it comes from.
bool sameMove(const CandidateMove& a, const CandidateMove& b) {
    const bool sameTarget = a.toX == b.toX && a.toY == b.toY;
    if (a.isCopy() && b.isCopy()) {
        return sameTarget;
    }
    return sameTarget && a.fromX == b.fromX && a.fromY == b.fromY;
}

bool cancelled(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

}  // namespace

MoveLabel labelOfLoss(double lostBalls) {
    if (lostBalls <= kNoLoss) {
        return MoveLabel::Best;
    }
    if (lostBalls <= kGoodBand) {
        return MoveLabel::Good;
    }
    if (lostBalls <= kInaccuracyBand) {
        return MoveLabel::Inaccuracy;
    }
    if (lostBalls <= kMistakeBand) {
        return MoveLabel::Mistake;
    }
    return MoveLabel::Blunder;
}

bool asGoodAsBest(double lostBalls) {
    return lostBalls <= kGoodBand;
}

double ballsOfScore(int score) {
    const double balls = static_cast<double>(score) / search::kBallScore;
    if (score >= search::kWinScore) {
        return balls - search::kWinScore / search::kBallScore + kDecidedBalls;
    }
    if (score <= -search::kWinScore) {
        return balls + search::kWinScore / search::kBallScore - kDecidedBalls;
    }
    return balls;
}

// The "Hard" computer's own node count: the review judges a move as deeply
// as that computer chose it. A whole match of 60 moves takes about 2 s on
// two threads (bench/review_bench.cpp).
search::Budget reviewBudget() {
    search::Budget budget;
    budget.maxTime = std::chrono::milliseconds{0};
    return budget;
}

std::optional<MoveRating> rateMove(const Board& board, int tableSize, Cell mover,
                                   const CandidateMove& played, const search::Budget& budget,
                                   const std::atomic<bool>* cancel) {
    const search::Position pos = searchPositionOf(board, tableSize);
    const int side = sideOf(mover);
    const search::Result found = search::bestMove(pos, side, budget, cancel);
    if (cancelled(cancel) || !found.move) {
        return std::nullopt;
    }
    // A budget spent before the first iteration ended leaves no score: the
    // moves are then compared one ply deep.
    const int depth = std::max(found.depth, 1);
    const std::optional<int> bestScore =
        found.depth > 0 ? found.score : search::moveScore(pos, side, *found.move, depth, cancel);
    const CandidateMove best = candidateOf(*found.move);
    const bool playedBest = sameMove(played, best);
    const std::optional<int> playedScore =
        playedBest ? bestScore : search::moveScore(pos, side, searchMoveOf(played), depth, cancel);
    if (!bestScore || !playedScore) {
        return std::nullopt;
    }

    MoveRating rating;
    rating.depth = depth;
    rating.bestValue = ballsOfScore(*bestScore);
    const double playedValue = ballsOfScore(*playedScore);
    rating.lostBalls = std::max(0.0, rating.bestValue - playedValue);
    rating.label = labelOfLoss(rating.lostBalls);
    rating.greenValue = mover == Cell::Green ? playedValue : -playedValue;
    if (rating.label != MoveLabel::Best) {
        rating.better = best;
    }
    return rating;
}

std::optional<double> lossOfTriedMove(const Board& board, int tableSize, Cell mover,
                                      const CandidateMove& tried, const MoveRating& rating,
                                      const std::atomic<bool>* cancel) {
    const std::optional<int> score =
        search::moveScore(searchPositionOf(board, tableSize), sideOf(mover), searchMoveOf(tried),
                          rating.depth, cancel);
    if (!score) {
        return std::nullopt;
    }
    return std::max(0.0, rating.bestValue - ballsOfScore(*score));
}

}  // namespace match
