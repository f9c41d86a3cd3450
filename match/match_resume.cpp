// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_resume.h"

#include "match/game.h"
#include "match/match_start.h"
#include "match/table_styles.h"
#include "match/take_back.h"

namespace match {

// Turns a running match into a KeptMatch value and back. keepMatch copies settings, clock, Mystic
// timer and history out of the Game, settingsOfKeptMatch lays the four kept settings over the
// given ones, and resumeKeptMatch starts a fresh match and then replaces its state. Those settings
// must be in the Game before resuming, because startMatch reads the table size and style from it.
bool matchInPlay(const Game& game) {
    return game.state.matchRunning && !game.state.matchOver && !game.history.positions().empty();
}

KeptMatch keepMatch(const Game& game) {
    const MatchState& s = game.state;
    return {game.settings.gameMode,
            game.settings.tableSize,
            game.settings.timeSetting,
            game.settings.tableStyle,
            s.redStartsNext,
            s.boardTouched,
            s.clockMinutes,
            s.clockSeconds,
            s.timeOut,
            s.mysticTimer,
            game.history.positions(),
            game.history.current(),
            game.history.noted()};
}

Settings settingsOfKeptMatch(Settings settings, const KeptMatch& kept) {
    settings.gameMode = kept.gameMode;
    settings.tableSize = kept.tableSize;
    settings.timeSetting = kept.timeSetting;
    settings.tableStyle = kept.tableStyle;
    return settings;
}

void resumeKeptMatch(Game& game, const KeptMatch& kept) {
    MatchState& s = game.state;
    // Comes first because it flips redStartsNext, starts the clock and begins a new history; run
    // later, it would overwrite the kept values.
    startMatch(game);
    game.history.restore(kept.positions, kept.current, kept.noted);
    returnToPosition(game, kept.positions[kept.current]);
    drawHoles(game);
    s.redStartsNext = kept.redStartsNext;
    s.boardTouched = kept.boardTouched;
    s.clockMinutes = kept.clockMinutes;
    s.clockSeconds = kept.clockSeconds;
    s.timeOut = kept.timeOut;
    s.mysticTimer = kept.mysticTimer;
    game.display.presentBoard();
}

}  // namespace match
