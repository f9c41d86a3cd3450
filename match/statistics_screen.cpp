// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/statistics_screen.h"

#include "match/game.h"
#include "match/sound.h"

namespace match {

// Opens and closes the statistics screen through stageEnabled, the same flag that refuses an
// opening while a dialog is up.
bool openStatisticsScreen(Game& game) {
    if (game.state.matchRunning || !game.screen.stageEnabled) {
        return false;
    }
    playEffect(game, Effect::Click);
    game.screen.stageEnabled = false;
    return true;
}

// Enables the stage unconditionally, so it belongs only after an opening that returned true.
void closeStatisticsScreen(Game& game) {
    game.screen.stageEnabled = true;
}

}  // namespace match
