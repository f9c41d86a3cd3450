// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/board.h"
#include "match/candidate_move.h"

namespace match {

// The move the "Hard" computer would play for the side to move, asked for
// by the player. It is worked out by a search of its own off the frame tick,
// and stands on the table only for the position it was worked out for. Its
// verbs are in hint.h.
struct Hint {
    bool thinking = false;  // its search is out
    bool shown = false;     // its ball and target are framed
    CandidateMove move;     // the move shown
    Board position;         // the position it was asked for

    bool operator==(const Hint&) const = default;
};

}  // namespace match
