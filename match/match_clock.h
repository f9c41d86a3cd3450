// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace match {

struct Game;

// The time limit of each position of the time track bar, 0 ... 5:
// no limit, 1, 3, 5, 7 or 10 minutes.
std::uint8_t timeSettingAt(int position);

// The clock set from the time setting for a new match, shown
// as "MM" and "00", or "--" and "--" for an untimed match; a clock that ran
// out last time is cleared.
void startMatchClock(Game& game);

// 0.13 s off the clock on every tick that the match is really
// played: the status panel has come to rest, the match is timed, no dialog is
// up, the match is not over and the board has been clicked since the reset.
// On running out it sets timeOut, which ends the match at the next tick.
// A guest's clock stands still: the host owns the clock, which itself
// stands while its guest is away.
void tickMatchClock(Game& game, bool statusPanelAtRest);

// The host's clock as its message tells it, on the guest's table; out ends
// the match by time as the host's own clock did.
void showHostClock(Game& game, bool out, int minutes, int seconds);

// Whether the clock takes time off at a tick with the status panel at rest:
// a timed match in play, its table touched, nothing over it.
bool matchClockRuns(const Game& game);

// In how many ticks of a running clock the clock shown next changes (a
// second, a minute, the time out), counted on the same doubles the ticks
// step: while nothing else moves, the ticks before it change nothing seen.
int ticksUntilClockChanges(const Game& game);

}  // namespace match
