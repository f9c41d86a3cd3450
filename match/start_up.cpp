// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/start_up.h"

#include "match/game.h"
#include "match/reset.h"

namespace match {

// Carries the settings into the game at start-up and back out for storing. The panel's four tick
// boxes are filled from the settings here, and the way out reads the boxes instead.
void startUp(Game& game, const Settings& stored, bool mediaMissing) {
    game.state.redStartsNext = false;
    game.state.matchRunning = false;
    game.random.reseed();
    game.mediaMissing = mediaMissing;
    game.settings = stored;
    // This changes the game's copy, so the table size stored on quitting is 7 too.
    if (againstComputer(game.settings.gameMode)) {
        game.settings.tableSize = 7;
    }
    game.panels.variedColoursTicked = game.settings.variedColours;
    game.panels.animatedWindowsTicked = game.settings.animatedWindows;
    game.panels.markedRedTicked = game.settings.markedRed;
    game.panels.cellNamesTicked = game.settings.cellNames;
    fitBoardArea(game);
    // Set after the stored settings are copied in, as that copy overwrites the flag, and before
    // the reset that acts on it.
    game.settings.tableDirty = true;
    resetForNewMatch(game);
    game.random.reseed();
}

Settings settingsToStore(const Game& game) {
    Settings stored = game.settings;
    stored.variedColours = game.panels.variedColoursTicked;
    stored.animatedWindows = game.panels.animatedWindowsTicked;
    stored.markedRed = game.panels.markedRedTicked;
    stored.cellNames = game.panels.cellNamesTicked;
    return stored;
}

}  // namespace match
