// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "match/board.h"
#include "match/computer_choice.h"

namespace match {

// What a search concluded about one position: red's move there, or nothing
// when red cannot move.
struct Answer {
    Board position;
    std::optional<CandidateMove> move;
};

// Thinks about red's move for the "Hard" computer away from the frame tick:
// the tick hands it a copy of the board and then only looks, tick by tick,
// whether the answer has come, so slides, the clock and the redraw go on
// while it thinks. The program's thinker works on a thread of its own;
// tests give one that answers at once.
class Thinker {
public:
    virtual ~Thinker() = default;

    // Starts thinking about red's move on board; drops any search under way.
    virtual void start(const Board& board, int tableSize) = 0;

    // The answer once the search has ended, taken only once; nothing while it
    // still thinks or when nothing was started.
    virtual std::optional<Answer> answer() = 0;

    // Drops any search under way; its answer never comes.
    virtual void cancel() = 0;
};

}  // namespace match
