// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/take_back.h"

#include <optional>

#include "match/ball_drawing.h"
#include "match/game.h"
#include "match/scoring.h"
#include "render/cell_frame.h"

namespace match {

namespace {

PlayedPosition currentPosition(const Game& game, Step madeBy) {
    const MatchState& s = game.state;
    // A pick is not part of a position: the mover picks again.
    TurnPhase phase = s.turnPhase;
    if (phase == TurnPhase::GreenPicked) {
        phase = TurnPhase::GreenToPick;
    } else if (phase == TurnPhase::RedPicked) {
        phase = TurnPhase::RedToPick;
    }
    return {madeBy,
            game.board,
            phase,
            againstComputer(game.settings.gameMode) && !s.computerIdle,
            s.greenStopLatched,
            s.redStopLatched,
            game.screen.greenIndicatorShown,
            game.screen.redIndicatorShown,
            {}};
}

// Every cell of the table as play would have left it: frames gone, empty
// cells wiped, the balls drawn; the holes stay as they were cut.
void redrawTable(Game& game) {
    const int n = game.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell c = game.board.at(x, y);
            if (c == Cell::Blocked) {
                continue;
            }
            render::drawCellFrame(game.canvas, x, y, render::FrameShade::Erase);
            game.canvas.eraseCell(x, y);
            if (c == Cell::Green) {
                drawGreenBall(game, x, y);
            } else if (c == Cell::Red) {
                drawRedBall(game, x, y);
            }
        }
    }
}

}  // namespace

void returnToPosition(Game& game, const PlayedPosition& position) {
    MatchState& s = game.state;
    // The computer's move under way belongs to the position being left.
    game.thinker->cancel();
    s.computerThinking = false;
    s.computerMoving = false;
    s.computerIdle = !position.computerToMove;

    game.board = position.board;
    s.turnPhase = position.turnPhase;
    s.ballPicked = false;
    s.greenStopLatched = position.greenStopLatched;
    s.redStopLatched = position.redStopLatched;

    redrawTable(game);
    game.display.presentBoard();
    // The points and the stop flags and notices, worked out from the board,
    // at once rather than a tick later; the latches keep a stop that was
    // already heard quiet. The match ends, as after any move, only at the
    // next tick: a position played again may fill the table.
    showPoints(game);
    const int n = game.settings.tableSize;
    updateStoppedSides(game, game.board.canMove(Cell::Green, n), game.board.canMove(Cell::Red, n));
    showWhoseTurn(game);
    assertConsistent(game);
}

namespace {

bool historyOpen(const Game& game) {
    const MatchState& s = game.state;
    return s.matchRunning && !s.matchOver && game.screen.stageEnabled;
}

}  // namespace

void beginHistory(Game& game) {
    game.history.begin(currentPosition(game, Step::Opening));
}

void recordStep(Game& game, Step step) {
    game.history.record(currentPosition(game, step));
}

void takeBackMove(Game& game) {
    if (!historyOpen(game)) {
        return;
    }
    if (const std::optional<PlayedPosition> position = game.history.stepBack()) {
        returnToPosition(game, *position);
    }
}

void replayMove(Game& game) {
    if (!historyOpen(game)) {
        return;
    }
    if (const std::optional<PlayedPosition> position = game.history.stepForward()) {
        returnToPosition(game, *position);
    }
}

}  // namespace match
