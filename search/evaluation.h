// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "search/position.h"

namespace search {

// Scores are from the view of the side to move, a hundred to a ball. A
// decided match scores beyond anything the estimate can reach, so that the
// search prefers any win to any undecided line, and a bigger win to a smaller.
inline constexpr int kBallScore = 100;
inline constexpr int kWinScore = 10000;

// The score of a match that ends with these counts.
int finalScore(int ownBalls, int otherBalls);

// The exact score when the match is decided with side to move: the table
// full, a colour gone, both sides stopped, or one side stopped while the
// other can fill every empty cell by copies alone. Copies never open a cell,
// so the stopped side stays stopped and everything left goes to the other;
// that the other may convert still more only makes it worse for the stopped
// side, and the search takes the sure part as the result. Nothing while the
// match is open.
std::optional<int> decidedScore(const Position& pos, int side);

// The estimate of an open position for side to move: the ball difference,
// less the balls of each side that stand next to a cell the other can enter
// (they may be converted on the next move), plus the cells each side can
// copy to.
int evaluate(const Position& pos, int side);

}  // namespace search
