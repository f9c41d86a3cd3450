// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/move_rating.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "match/board_search.h"
#include "search/evaluation.h"

namespace match {

namespace {

// The upper ends of the bands, in balls lost against the best move, chosen
// from the arena's matches rated as the review rates them (bench/arena.cpp
// --rate; the figures are in docs/review.md). "Hard" with a fifth of its
// nodes loses at most a ball in 9 moves of 10 (good), up to two and a half
// in all but 1 or 2 of 100 (inaccuracy), and more only once in 50 moves
// (mistake or blunder); "Easy" and "Normal" make a mistake or a blunder in
// one move of four or five, one in twelve to twenty beyond five balls
// (blunder).
constexpr double kGoodBand = 1.0;
constexpr double kInaccuracyBand = 2.5;
constexpr double kMistakeBand = 5.0;

// A loss this small is the rounding of two equal scores.
constexpr double kNoLoss = 1e-9;

// What a score proves of the match for the side it is from, worst first.
enum class Proved { Lost, Open, Won };

Proved provedOf(int score) {
    return score >= search::kWinScore    ? Proved::Won
           : score <= -search::kWinScore ? Proved::Lost
                                         : Proved::Open;
}

search::Move searchMoveOf(const CandidateMove& move) {
    return search::Move::of(search::cellIndex(move.fromX, move.fromY),
                            search::cellIndex(move.toX, move.toY));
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

double countedLoss(const MoveRating& rating) {
    return std::min(rating.lostBalls, kMistakeBand);
}

double tableBallsOfScore(int score) {
    const double balls = static_cast<double>(score) / search::kBallScore;
    constexpr double kWinBalls = static_cast<double>(search::kWinScore) / search::kBallScore;
    return score >= search::kWinScore    ? balls - kWinBalls
           : score <= -search::kWinScore ? balls + kWinBalls
                                         : balls;
}

double ballsOfScore(int score) {
    const double balls = tableBallsOfScore(score);
    return score >= search::kWinScore    ? balls + kDecidedBalls
           : score <= -search::kWinScore ? balls - kDecidedBalls
                                         : balls;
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
                                   const std::atomic<bool>* cancel, search::SearchMemory* memory) {
    std::optional<search::SearchMemory> own;
    if (memory == nullptr) {
        memory = &own.emplace();
    }
    const search::Position pos = searchPositionOf(board, tableSize);
    const int side = sideOf(mover);
    search::Result found =
        search::bestMove(pos, side, budget, *memory, cancel, searchMoveOf(played));
    if (found.depth == 0 && !cancelled(cancel)) {
        // A budget too small for even one iteration: one ply deep, then.
        search::Budget onePly = budget;
        onePly.maxNodes = std::numeric_limits<std::uint64_t>::max();
        onePly.maxDepth = 1;
        found = search::bestMove(pos, side, onePly, *memory, cancel, searchMoveOf(played));
    }
    if (cancelled(cancel) || !found.move || !found.scoredScore) {
        return std::nullopt;
    }
    MoveRating rating;
    rating.depth = found.depth;
    const double best = tableBallsOfScore(found.score);
    const double kept = tableBallsOfScore(*found.scoredScore);
    const auto cells = static_cast<double>(tableSize * tableSize);
    rating.lostBalls = std::clamp(best - kept, 0.0, cells);
    // A proved win for the played move too, by fewer balls, is only those
    // balls lost; a played move still ahead in an open match may yet win.
    rating.gaveMatchAway =
        provedOf(*found.scoredScore) < provedOf(found.score) && best > 0 && kept <= 0;
    rating.label = rating.gaveMatchAway ? MoveLabel::Blunder : labelOfLoss(rating.lostBalls);
    const double playedValue = ballsOfScore(*found.scoredScore);
    // The value the graph shows: the mean of the two deepest iterations.
    // One of them ends on the mover's move and flatters the mover, the other
    // on the reply: alone, either would swing the graph towards whoever just
    // moved, by several balls a move (docs/review.md has the measurement).
    const double lessDeepValue =
        found.scoredScoreOneLess ? ballsOfScore(*found.scoredScoreOneLess) : playedValue;
    const double value = (playedValue + lessDeepValue) / 2.0;
    rating.greenValue = mover == Cell::Green ? value : -value;
    if (rating.label != MoveLabel::Best) {
        rating.better = candidateOf(*found.move);
    }
    return rating;
}

}  // namespace match
