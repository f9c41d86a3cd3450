// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/frame_tick.h"

#include "match/ball_drawing.h"
#include "match/computer_turn.h"
#include "match/game.h"
#include "match/hint.h"
#include "match/match_clock.h"
#include "match/scoring.h"
#include "match/table_styles.h"

namespace match {

TickInputs tickInputsOf(const Game& game) {
    return {game.state, game.screen, game.board, game.hint, game.settings};
}

bool frameTick(Game& game, bool statusPanelAtRest) {
    MatchState& s = game.state;
    const TickInputs before = tickInputsOf(game);
    mysticWipeTick(game);
    if (!s.matchOver) {
        updateScore(game);
    }

    bool greenCanMove = false;
    // A red ball in the air lands where there is room: red whose only ball
    // is in the air is not stopped, or its move would halt for good.
    bool redOnBoard = false;
    bool redCanMove = false;
    const int n = game.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell c = game.board.at(x, y);
            if (c == Cell::Green) {
                greenCanMove = greenCanMove || game.board.hasRoom(x, y);
                if (game.screen.stageEnabled) {
                    drawGreenBall(game, x, y);
                }
            } else if (c == Cell::Red) {
                redOnBoard = true;
                redCanMove = redCanMove || game.board.hasRoom(x, y);
                if (game.screen.stageEnabled) {
                    drawRedBall(game, x, y);
                }
            }
        }
    }

    redCanMove = redCanMove || (s.redBallInFlight() && !redOnBoard);
    if (game.screen.stageEnabled && s.matchRunning && !s.matchOver) {
        updateStoppedSides(game, greenCanMove, redCanMove);
    }
    startRequestedComputerMove(game);
    // A move under way halts while red is stopped and while the game-over
    // dialog shows.
    if (againstComputer(game.settings.gameMode) && s.computerMoving && !s.matchOver &&
        !s.redStopped) {
        advanceComputerMove(game);
    }
    showWhoseTurn(game);
    tickMatchClock(game, statusPanelAtRest);
    hintTick(game);
    assertConsistent(game);
    // The clock's own steps are not a change here: the shell knows when it
    // next shows one (ticksUntilClockChanges).
    TickInputs after = tickInputsOf(game);
    after.state.clockMinutes = before.state.clockMinutes;
    after.state.clockSeconds = before.state.clockSeconds;
    after.state.timeOut = before.state.timeOut;
    return after != before;
}

TickNeed frameTickNeed(const Game& game, const ShellMotion& shell) {
    if (shell.panelsSliding || shell.windowShrinking || computerHasWork(game) ||
        game.hint.thinking || mysticWipeRuns(game)) {
        return TickNeed::EveryTick;
    }
    return matchClockRuns(game) ? TickNeed::ClockOnly : TickNeed::None;
}

}  // namespace match
