// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "match/board.h"
#include "match/candidate_move.h"

namespace match {

// What a search concluded about one position: the side's move there, or
// nothing when that side cannot move.
struct Answer {
    Board position;
    std::optional<CandidateMove> move;
};

// Thinks about a side's move the way the "Hard" computer does, away from the
// frame tick: the tick hands it a copy of the board and then only looks, tick
// by tick, whether the answer has come, so slides, the clock and the redraw
// go on while it thinks. The computer's red moves and the player's hints
// each have one. The program's thinkers work on a thread of their own; tests
// give ones that answer at once.
class Thinker {
public:
    virtual ~Thinker() = default;

    // Starts thinking about side's move on board; drops any search under way.
    virtual void start(const Board& board, int tableSize, Cell side) = 0;

    // The answer once the search has ended, taken only once; nothing while it
    // still thinks or when nothing was started.
    virtual std::optional<Answer> answer() = 0;

    // Drops any search under way; its answer never comes.
    virtual void cancel() = 0;
};

}  // namespace match
