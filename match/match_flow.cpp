// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_flow.h"

#include "match/computer_turn.h"
#include "match/game.h"
#include "match/hint.h"
#include "match/reset.h"
#include "match/sound.h"
#include "match/table_drawing.h"
#include "match/turn_controller.h"

namespace match {

namespace {

// After a match, abandoned or over: the multimedia panel, which may have been
// open when the match ended, closes with it, and Abort is enabled again.
void showStartScreen(Screen& screen) {
    screen.stageEnabled = true;
    screen.mediaPanelOpen = false;
    screen.abortEnabled = true;
    screen.abortShown = false;
    screen.startShown = true;
    screen.startEnabled = true;
    screen.optionsEnabled = true;
}

}  // namespace

void pauseMatch(Game& game) {
    game.screen.stageEnabled = false;
    pauseTurnPhase(game);
    dismissHint(game);
}

void pauseShown(Game& game) {
    playEffect(game, Effect::Pause);
    drawTable(game, TableDrawing::Bare);
}

void resumeMatch(Game& game) {
    game.screen.stageEnabled = true;
    drawTable(game, TableDrawing::Position);
    frameComputersLastMove(game);
}

void abandonMatch(Game& game) {
    // A computer move may have arrived behind the pause dialog and drawn its
    // ball and marker over the bare table: the next match starts clean.
    game.settings.tableDirty = true;
    resetForNewMatch(game);
    showStartScreen(game.screen);
    if (musicOn(game)) {
        game.audio.stopMatchMusic();
    }
    assertConsistent(game);
}

void gameOverShown(Game& game) {
    const MatchResult result = game.state.result;
    if (result == MatchResult::Draw) {
        playEffect(game, Effect::Stop);
    } else if (result == MatchResult::GreenWins || result == MatchResult::RedWins) {
        playEffect(game, Effect::Winner);
    }
    game.random.reseed();
}

void closeGameOver(Game& game) {
    game.settings.tableDirty = true;
    resetForNewMatch(game);
    showStartScreen(game.screen);
    assertConsistent(game);
}

}  // namespace match
