// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/help_screen.h"

#include "match/game.h"
#include "match/sound.h"

namespace match {

// Opening disables the stage at once; closing merely sets a flag, and the stage is enabled again
// by the later tick whose step reports the screen closed.
void openHelpScreen(Game& game) {
    playEffect(game, Effect::Click);
    openHelp(game.helpMotion, game.settings.animatedWindows);
    game.screen.stageEnabled = false;
}

void closeHelpScreen(Game& game) {
    game.helpMotion.helpClosing = true;
}

HelpStep helpScreenTick(Game& game) {
    const HelpStep step =
        helpTimerStep(game.helpMotion, game.settings.animatedWindows, game.random);
    // With animated windows this comes several ticks after the request, once the slide out ends.
    if (step.closed) {
        game.screen.stageEnabled = true;
    }
    return step;
}

}  // namespace match
