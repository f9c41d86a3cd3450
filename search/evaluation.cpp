// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/evaluation.h"

#include <bit>

namespace search {

namespace {

// A ball counts 100 in the estimate, so five balls open to conversion weigh as much as one ball of
// difference.
constexpr int kExposedScore = 20;
constexpr int kCopyRoomScore = 5;

// Whether copies from balls, one cell after another, reach every empty cell.
bool fillsByCopies(Bits balls, Bits empty) {
    Bits reached = 0;
    // spreadOne keeps the set it is given, so front can only grow within empty and the loop must
    // end. With no empty cell beside balls it is 0 at once and the body does not run.
    for (Bits front = spreadOne(balls) & empty; front != reached;
         front = spreadOne(front) & empty) {
        reached = front;
    }
    return reached == empty;
}

}  // namespace

int finalScore(int ownBalls, int otherBalls) {
    const int difference = ownBalls - otherBalls;
    // A lead of 3 gives 10300, a loss by 3 gives -10300 and a draw gives 0.
    const int outcome = difference > 0 ? kWinScore : difference < 0 ? -kWinScore : 0;
    return outcome + difference * kBallScore;
}

std::optional<int> decidedScore(const Position& pos, int side) {
    const int own = pos.count(side);
    const int other = pos.count(1 - side);
    const Bits empty = pos.empty();
    if (own == 0 || other == 0 || empty == 0) {
        return finalScore(own, other);
    }
    const bool ownMoves = canMove(pos, side);
    const bool otherMoves = canMove(pos, 1 - side);
    if (!ownMoves && !otherMoves) {
        return finalScore(own, other);
    }
    const int emptyCount = std::popcount(empty);
    if (!ownMoves && fillsByCopies(pos.balls[1 - side], empty)) {
        // With 10 balls against 30 and 9 empty cells the count becomes 10 to 39, so the stopped
        // side scores -12900.
        return finalScore(own, other + emptyCount);
    }
    if (!otherMoves && fillsByCopies(pos.balls[side], empty)) {
        return finalScore(own + emptyCount, other);
    }
    return std::nullopt;
}

int evaluate(const Position& pos, int side) {
    const Bits own = pos.balls[side];
    const Bits other = pos.balls[1 - side];
    const Bits empty = pos.empty();
    // Spreads back from the empty cells the other side can enter by copy or jump; own balls beside
    // one of them are those a move there would convert.
    const int ownExposed = std::popcount(own & spreadOne(spreadTwo(other) & empty));
    const int otherExposed = std::popcount(other & spreadOne(spreadTwo(own) & empty));
    const int ownRoom = std::popcount(spreadOne(own) & empty);
    const int otherRoom = std::popcount(spreadOne(other) & empty);
    return (std::popcount(own) - std::popcount(other)) * kBallScore +
           (otherExposed - ownExposed) * kExposedScore + (ownRoom - otherRoom) * kCopyRoomScore;
}

}  // namespace search
