// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/hint_state.h"

namespace match {

struct Game;

// What the player's requests and the frame tick do with the hint (Hint, in
// hint_state.h).

// Asks for a hint for the side to move: green or red with two players (a
// stopped side's turn passing to the other), green against the computer
// while the computer is not at its own move. Nothing otherwise, nor before
// Start, after the end or behind a dialog.
void askForHint(Game& game);

// Every tick: takes the hint's answer in once it comes, if the position is
// still the one it was asked for, and takes a shown hint away once the
// position has changed.
void hintTick(Game& game);

// The next click or key takes the hint away, and one still being worked out
// is not wanted any more.
void dismissHint(Game& game);

}  // namespace match
