// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_clock.h"

#include <string>

#include "match/game.h"
#include "match/nearest.h"
#include "match/scoring.h"

namespace match {

namespace {

// Counts a match's time limit down tick by tick and shows what is left. startMatchClock loads the
// minutes and clears an earlier time-out, and tickMatchClock then takes time off under its
// conditions. clockMinutes at or above kNoTimeLimit marks a match without a limit, for which no
// tick changes anything.
constexpr int kUntimedMinutesLeft = 48;  // where "--" stands
constexpr int kTimedMinutesLeft = 32;

bool untimed(const MatchState& s) {
    return s.clockMinutes >= kNoTimeLimit;
}

}  // namespace

std::uint8_t timeSettingAt(int position) {
    constexpr std::uint8_t kMinutes[] = {kNoTimeLimit, 1, 3, 5, 7, 10};
    // The position is used directly as the index, so it must lie in 0 ... 5.
    return kMinutes[position];
}

void startMatchClock(Game& game) {
    MatchState& s = game.state;
    s.clockMinutes = game.settings.timeSetting;
    if (untimed(s)) {
        game.display.showClock("--", "--", kUntimedMinutesLeft);
    } else {
        s.clockSeconds = 0.0;
        game.display.showClock(pointsCaption(s.clockMinutes), "00", kTimedMinutesLeft);
    }
    s.timeOut = false;
}

bool matchClockRuns(const Game& game) {
    const MatchState& s = game.state;
    // A guest's clock stands: the host owns it, and stands it while its
    // guest is away.
    return !untimed(s) && game.peerColour != Cell::Green && !game.peerAway &&
           game.screen.stageEnabled && !s.matchOver && s.boardTouched;
}

int ticksUntilClockChanges(const Game& game) {
    const MatchState& s = game.state;
    if (s.timeOut) {
        return 1;
    }
    const int shown = nearest(s.clockSeconds);
    double seconds = s.clockSeconds;
    int ticks = 1;
    // A shown second lasts 7 or 8 ticks; the bound only guards the loop.
    for (; ticks < 1000; ++ticks) {
        seconds -= 0.13;
        if (nearest(seconds) != shown || nearest(seconds) < 1) {
            break;
        }
    }
    return ticks;
}

void tickMatchClock(Game& game, bool statusPanelAtRest) {
    MatchState& s = game.state;
    if (!statusPanelAtRest || !matchClockRuns(game)) {
        return;
    }
    if (!s.timeOut) {
        // Stepped on the stored double: a minute is exactly 450 ticks, and the
        // last runs out on tick 450 x M + 1.
        s.clockSeconds -= 0.13;
    }
    if (nearest(s.clockSeconds) < 1) {
        if (s.clockMinutes == 0) {
            s.timeOut = true;
            s.clockSeconds = 0.0;
            game.display.showClock("00", "00", kTimedMinutesLeft);
        } else {
            --s.clockMinutes;
            s.clockSeconds = 59.0;
        }
    }
    if (!s.timeOut) {
        game.display.showClock(pointsCaption(s.clockMinutes),
                               pointsCaption(nearest(s.clockSeconds)), kTimedMinutesLeft);
    }
}

void showHostClock(Game& game, bool out, int minutes, int seconds) {
    MatchState& s = game.state;
    if (untimed(s) || s.matchOver) {
        return;
    }
    s.timeOut = out;
    s.clockMinutes = static_cast<std::uint8_t>(out ? 0 : minutes);
    s.clockSeconds = out ? 0.0 : seconds;
    game.display.showClock(pointsCaption(s.clockMinutes), pointsCaption(nearest(s.clockSeconds)),
                           kTimedMinutesLeft);
}

}  // namespace match
