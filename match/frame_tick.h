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
// the status panel to come to rest, which the shell tells. True when the
// tick changed the match (its clock aside), the screen's states, the table or
// the hint: what follows from a change may take the next tick too.
bool frameTick(Game& game, bool statusPanelAtRest = true);

// What the shell's own share of the tick is doing.
struct ShellMotion {
    bool panelsSliding = false;    // a panel or button moved at the last tick
    bool windowShrinking = false;  // the quit's shrink with animated windows
};

// What the next ticks have to do, beside what a tick that changed something
// leaves to the next: the shell's slides or shrink, the computer's turn (its
// choice, its search, its marker), the hint's search, the Mystic wipe, the
// clock. With nothing, the shell lets the tick rest until the next event
// (every verb may start one of these, so each wakes the tick again); with
// only the clock, the ticks until it shows a change need only step it
// (ticksUntilClockChanges).
enum class TickNeed : unsigned char { None, ClockOnly, EveryTick };
TickNeed frameTickNeed(const Game& game, const ShellMotion& shell);

}  // namespace match
