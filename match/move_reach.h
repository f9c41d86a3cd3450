// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>

namespace match {

enum class MoveKind { None, Copy, Jump };

// The reach of a move from (sx, sy) to (tx, ty), by distance alone: a copy to
// one of the eight neighbours, a jump to one of the sixteen cells exactly two
// steps away (straight, diagonal or knight-like). Whether the target is empty
// is the caller's test. Inline, so that what reads records alone (the fuzz
// target of their text) needs nothing of the game's state.
inline MoveKind moveReach(int sx, int sy, int tx, int ty) {
    const int dx = std::abs(tx - sx);
    const int dy = std::abs(ty - sy);
    if (dx < 2 && dy < 2) {
        return (dx == 0 && dy == 0) ? MoveKind::None : MoveKind::Copy;
    }
    if ((dx == 2 && dy < 3) || (dx < 3 && dy == 2)) {
        return MoveKind::Jump;
    }
    return MoveKind::None;
}

}  // namespace match
