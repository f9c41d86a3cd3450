// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/screen_over_start.h"

#include "match/game.h"
#include "match/sound.h"

namespace match {

// One flag, stageEnabled, serves as both guard and lock: opening clears it, so a second opening is
// refused until closing sets it again.
bool screenOverStartMayOpen(const Game& game) {
    return !game.state.matchRunning && game.screen.stageEnabled;
}

bool openScreenOverStart(Game& game) {
    if (!screenOverStartMayOpen(game)) {
        return false;
    }
    // The click comes after the check, so a refused opening stays silent.
    playEffect(game, Effect::Click);
    game.screen.stageEnabled = false;
    return true;
}

void closeScreenOverStart(Game& game) {
    game.screen.stageEnabled = true;
}

}  // namespace match
