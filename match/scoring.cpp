// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/scoring.h"

#include <cstdio>

#include "match/game.h"
#include "match/sound.h"

namespace match {

namespace {

MatchResult resultOf(int green, int red, bool againstComputer) {
    if (green == red) {
        return MatchResult::Draw;
    }
    if (green > red) {
        return againstComputer ? MatchResult::YouWin : MatchResult::GreenWins;
    }
    return againstComputer ? MatchResult::YouLost : MatchResult::RedWins;
}

// A stopped colour shows its notice; the sound comes once per stop, the
// latch remembering it.
void updateStop(Game& game, Cell colour, bool canMove, bool& stopped, bool& latched) {
    stopped = !canMove;
    game.display.showStopNotice(colour, stopped);
    if (stopped) {
        if (!latched) {
            playEffect(game, Effect::Stop);
        }
        latched = true;
    }
}

Cell sideToMove(const Game& game) {
    const MatchState& s = game.state;
    if (s.greenStopped != s.redStopped) {
        return s.greenStopped ? Cell::Red : Cell::Green;
    }
    if (s.computersTurn()) {
        return Cell::Red;
    }
    const bool redsTurn =
        s.turnPhase == TurnPhase::RedToPick || s.turnPhase == TurnPhase::RedPicked;
    return redsTurn ? Cell::Red : Cell::Green;
}

}  // namespace

TableCount countTable(const Game& game) {
    const int n = game.settings.tableSize;
    TableCount count;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell c = game.board.at(x, y);
            count.green += c == Cell::Green ? 1 : 0;
            count.red += c == Cell::Red ? 1 : 0;
            count.occupied += c != Cell::Empty ? 1 : 0;
        }
    }
    return count;
}

std::string pointsCaption(int count) {
    char caption[16];
    std::snprintf(caption, sizeof caption, "%02d", count);
    return caption;
}

void showPoints(Game& game) {
    const TableCount count = countTable(game);
    game.display.showPoints(pointsCaption(count.green), pointsCaption(count.red));
}

void updateScore(Game& game) {
    MatchState& s = game.state;
    const int n = game.settings.tableSize;
    auto [green, red, occupied] = countTable(game);
    game.display.showPoints(pointsCaption(green), pointsCaption(red));

    // A computer jump under way has lifted its ball off the board; it is
    // still red's, so red is not gone and counts it in the result.
    red += s.redBallInFlight() ? 1 : 0;
    const bool ended = occupied == n * n || green == 0 || red == 0 || s.timeOut;
    // Behind a dialog the match does not end: the game-over dialog would open
    // over it.
    if (game.screen.abortShown && game.screen.stageEnabled && ended) {
        s.matchOver = true;
        s.result = resultOf(green, red, againstComputer(game.settings.gameMode));
        game.screen.stageEnabled = false;
        game.display.showGameOver(s.result);
    }
}

void showWhoseTurn(Game& game) {
    if (!game.state.matchRunning || game.state.matchOver) {
        return;
    }
    const Cell side = sideToMove(game);
    game.screen.greenIndicatorShown = side == Cell::Green;
    game.screen.redIndicatorShown = side == Cell::Red;
}

void updateStoppedSides(Game& game, bool greenCanMove, bool redCanMove) {
    MatchState& s = game.state;
    updateStop(game, Cell::Green, greenCanMove, s.greenStopped, s.greenStopLatched);
    updateStop(game, Cell::Red, redCanMove, s.redStopped, s.redStopLatched);
}

}  // namespace match
