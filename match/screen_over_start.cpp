// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/screen_over_start.h"

#include "match/game.h"
#include "match/sound.h"

namespace match {

bool openScreenOverStart(Game& game) {
    if (game.state.matchRunning || !game.screen.stageEnabled) {
        return false;
    }
    playEffect(game, Effect::Click);
    game.screen.stageEnabled = false;
    return true;
}

void closeScreenOverStart(Game& game) {
    game.screen.stageEnabled = true;
}

}  // namespace match
