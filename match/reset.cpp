// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/reset.h"

#include "match/game.h"
#include "match/hint.h"
#include "match/sound.h"
#include "match/table_drawing.h"

namespace match {

// Fits the board area to the table size and returns the board and match state to the point before
// a match. The table size must be settled first, since area, bare table and board all follow from
// it: size 7 gives a side of 80 x 7 + 1 = 561. After a change of size the area is fitted before
// the reset, whose drawing reads it.
void fitBoardArea(Game& game) {
    const int side = render::Canvas::kCellSize * game.settings.tableSize + 1;
    game.boardAreaHeight = side;
    game.boardAreaWidth = side;
}

void resetForNewMatch(Game& game) {
    MatchState& s = game.state;
    game.random.reseed();
    if (game.settings.tableDirty) {
        drawTable(game, TableDrawing::Bare);
        game.settings.tableDirty = false;
    }
    game.board.reset(game.settings.tableSize);
    // A search for the old table would answer about a board that is gone.
    game.thinker->cancel();
    dismissHint(game);
    s.computerThinking = false;
    s.computerIdle = true;
    s.computerMoving = false;
    s.matchOver = false;
    if (s.matchRunning) {
        playEffect(game, Effect::Click);
    }
    s.matchRunning = false;
    s.ballPicked = false;
    s.pickedX = 1;
    s.pickedY = 1;
    s.turnPhase = TurnPhase::GreenToPick;
    s.redStopped = false;
    s.greenStopped = false;
    // A stop of the match before is no stop of the next: it would keep the
    // next stop of its side from being heard.
    s.redStopLatched = false;
    s.greenStopLatched = false;
    s.boardTouched = false;
    s.mysticTimer = 0.0;
    assertConsistent(game);
}

}  // namespace match
