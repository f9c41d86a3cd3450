// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// The rules' share of the 44 ms frame tick, after the shell has slid its
// panels: the Mystic table's wipe; the score and the end of the match; one walk over the table that
// finds which colours can still move and redraws every ball into the picture
// (without showing it); the stopped sides; the computer's choice and one step
// of its marker; the match clock. While the stage is disabled (a dialog
// is up) the balls are not redrawn, no stop is detected and the clock stands
// still; a computer move under way still arrives. The clock also waits for
// the status panel to come to rest, which the shell tells.
void frameTick(Game& game, bool statusPanelAtRest = true);

}  // namespace match
