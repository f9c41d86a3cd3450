// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/hint.h"

#include <optional>

#include "match/game.h"

namespace match {

namespace {

bool stopped(const Game& game, Cell colour) {
    return colour == Cell::Green ? game.state.greenStopped : game.state.redStopped;
}

// Whose move a human is to make now, if anyone's.
std::optional<Cell> humanToMove(const Game& game) {
    const MatchState& s = game.state;
    if (!s.matchRunning || s.matchOver || !game.screen.stageEnabled) {
        return std::nullopt;
    }
    // Every other phase counts as green's turn here, RedMoved included.
    const bool redsTurn =
        s.turnPhase == TurnPhase::RedToPick || s.turnPhase == TurnPhase::RedPicked;
    if (againstComputer(game.settings.gameMode)) {
        if (s.computersTurn() || redsTurn || stopped(game, Cell::Green)) {
            return std::nullopt;
        }
        return Cell::Green;
    }
    const Cell mover = redsTurn ? Cell::Red : Cell::Green;
    if (!stopped(game, mover)) {
        return mover;
    }
    if (!stopped(game, opponentOf(mover))) {
        return opponentOf(mover);
    }
    // With both colours stopped nobody can move, so there is no hint to ask for.
    return std::nullopt;
}

}  // namespace

void askForHint(Game& game) {
    const std::optional<Cell> side = humanToMove(game);
    if (!side) {
        return;
    }
    // Goes before start because the same thinker serves every hint: a search still out is
    // cancelled first, and the old frames go with it.
    dismissHint(game);
    game.hint.position = game.board;
    game.hint.thinking = true;
    game.hintThinker->start(game.board, game.settings.tableSize, *side);
}

void hintTick(Game& game) {
    Hint& hint = game.hint;
    if (hint.shown && game.board != hint.position) {
        hint.shown = false;
    }
    if (!hint.thinking) {
        return;
    }
    // While the search has no answer yet, thinking stays set and the next tick asks again.
    const std::optional<Answer> answer = game.hintThinker->answer();
    if (!answer) {
        return;
    }
    hint.thinking = false;
    // An answer for a board that has since changed is dropped without a new search, as thinking is
    // already cleared. So is an answer without a move.
    if (answer->position == game.board && answer->position == hint.position && answer->move) {
        hint.move = *answer->move;
        hint.shown = true;
    }
}

void dismissHint(Game& game) {
    // cancel is called only while a search is out; a hint already shown just loses its flag.
    if (game.hint.thinking) {
        game.hintThinker->cancel();
    }
    game.hint.thinking = false;
    game.hint.shown = false;
}

}  // namespace match
