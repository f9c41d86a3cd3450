// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// The Holed table's holes, cut at the start of a match: one random
// cell of every row made blocked, never a corner (the opening balls stand
// there), drawn black with 100 light speckles, then shown.
void cutHoles(Game& game);

// Draws the holes the board has, as cutHoles draws them (the speckles
// drawn afresh), for a kept match put back on the table.
void drawHoles(Game& game);

// The Mystic table's wipe. Every tick of real play (a match
// running, the board touched, not over, no dialog up, the Mystic style) adds
// 0.1 to the accumulator; past 10, on the 101st such tick, one random cell is
// wiped empty, whatever it held, and shown.
void mysticWipeTick(Game& game);

// Whether the Mystic table's accumulator moves at a tick, or a wipe is due.
bool mysticWipeRuns(const Game& game);

}  // namespace match
