// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_start.h"

#include "match/computer_turn.h"
#include "match/game.h"
#include "match/match_clock.h"
#include "match/moves.h"
#include "match/scoring.h"
#include "match/sound.h"
#include "match/table_styles.h"
#include "match/take_back.h"

namespace match {

// Sets the running flag, balls, turn, screen and clock in the shared game state, then hands the
// result to the move history. beginHistory comes after the balls, the turn and the holes because
// all of them belong to the opening position, which is the earliest one a player can step back to.
void startMatch(Game& game) {
    MatchState& s = game.state;
    Screen& screen = game.screen;
    const int n = game.settings.tableSize;
    playEffect(game, Effect::Click);
    s.matchRunning = true;
    placeGreen(game, 1, 1);
    placeGreen(game, n, n);
    placeRed(game, 1, n);
    placeRed(game, n, 1);
    game.display.presentBoard();
    s.turnPhase = s.redStartsNext ? TurnPhase::RedToPick : TurnPhase::GreenToPick;
    // Red's first move against the computer is the computer's to make at once.
    if (s.redStartsNext && againstComputer(game.settings.gameMode)) {
        requestComputerMove(game);
    }
    showWhoseTurn(game);
    game.display.showPoints("02", "02");
    screen.startShown = false;
    screen.abortShown = true;
    // Flipped only after both reads above, so this match keeps its first mover and the next gets
    // the other.
    s.redStartsNext = !s.redStartsNext;
    startMatchClock(game);
    if (game.settings.tableStyle == TableStyle::Holed) {
        cutHoles(game);
    }
    startMatchMusic(game);
    beginHistory(game);
    assertConsistent(game);
}

}  // namespace match
