// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/board.h"
#include "match/hint_state.h"
#include "match/match_state.h"
#include "match/screen.h"
#include "match/settings.h"

namespace match {

struct Game;

// What the frame tick reads of the game. A verb that changes none of it
// leaves the tick as it stood, resting or not.
struct TickInputs {
    MatchState state;
    Screen screen;
    Board board;
    Hint hint;
    Settings settings;
    bool operator==(const TickInputs&) const = default;
};
TickInputs tickInputsOf(const Game& game);

// The rules' share of the 44 ms frame tick, after the shell has slid its
// panels: the Mystic table's wipe; the score and the end of the match; one walk over the table that
// finds which colours can still move and redraws every ball into the picture
// (without showing it); the stopped sides; the computer's choice and one step
// of its marker; the match clock. While the stage is disabled (a dialog
// is up) the balls are not redrawn, no stop is detected and the clock stands
// still; a computer move under way still arrives. The clock also waits for
// the status panel to come to rest, which the shell tells. True when the
// tick changed what it reads (TickInputs), the clock's own steps aside: what
// follows from a change may take the next tick too.
bool frameTick(Game& game, bool statusPanelAtRest = true);

// What the shell's own share of the tick is doing.
struct ShellMotion {
    bool panelsSliding = false;    // a panel or button moved at the last tick
    bool windowShrinking = false;  // the quit's shrink with animated windows
};

// What the next ticks have to do, beside what a tick that changed something
// leaves to the next: the shell's slides or shrink, the computer's turn (its
// choice, its search, its marker), the hint's search, the Mystic wipe, the
// clock. With nothing, the shell lets the tick rest until a verb changes
// what the tick reads (TickInputs), which wakes it again; with only the
// clock, the ticks until it shows a change need only step it
// (ticksUntilClockChanges).
enum class TickNeed : unsigned char { None, ClockOnly, EveryTick };
TickNeed frameTickNeed(const Game& game, const ShellMotion& shell);

}  // namespace match
