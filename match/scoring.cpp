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

void showTurn(Screen& screen, Cell colour) {
    screen.greenIndicatorShown = colour == Cell::Green;
    screen.redIndicatorShown = colour == Cell::Red;
}

// A stopped colour shows its notice and hands the turn picture to the other;
// the sound comes once per stop, the latch remembering it. A colour freed
// again shows its own turn picture while its latch is still set.
void updateStop(Game& game, Cell colour, bool canMove, bool& stopped, bool& latched) {
    Screen& screen = game.screen;
    stopped = !canMove;
    game.display.showStopNotice(colour, stopped);
    if (stopped) {
        showTurn(screen, opponentOf(colour));
        if (!latched) {
            playEffect(game, Effect::Stop);
        }
        latched = true;
    } else if (latched) {
        showTurn(screen, colour);
    }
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
        return;
    }
    if ((s.turnPhase == TurnPhase::RedToPick && !s.redStopped) ||
        (againstComputer(game.settings.gameMode) && !s.computerIdle)) {
        showTurn(game.screen, Cell::Red);
    }
    if (s.turnPhase == TurnPhase::RedMoved && !s.greenStopped) {
        showTurn(game.screen, Cell::Green);
    }
}

void updateStoppedSides(Game& game, bool greenCanMove, bool redCanMove) {
    MatchState& s = game.state;
    updateStop(game, Cell::Green, greenCanMove, s.greenStopped, s.greenStopLatched);
    updateStop(game, Cell::Red, redCanMove, s.redStopped, s.redStopLatched);
}

}  // namespace match
