#include "match/scoring.h"

#include <cstdio>

#include "match/game.h"

namespace match {

namespace {

constexpr int kStopSound = 6;

MatchResult resultOf(int green, int red, bool againstComputer) {
    if (green == red) {
        return MatchResult::Draw;
    }
    if (green > red) {
        return againstComputer ? MatchResult::YouWin : MatchResult::GreenWins;
    }
    return againstComputer ? MatchResult::YouLost : MatchResult::RedWins;
}

void showTurn(MatchState& s, Cell colour) {
    s.greenIndicatorShown = colour == Cell::Green;
    s.redIndicatorShown = colour == Cell::Red;
}

// A stopped colour shows its notice and hands the turn picture to the other;
// the sound comes once per stop, the latch remembering it. A colour freed
// again shows its own turn picture while its latch is still set.
void updateStop(Game& game, Cell colour, bool canMove, bool& stopped, bool& latched) {
    MatchState& s = game.state;
    stopped = !canMove;
    game.display.showStopNotice(colour, stopped);
    if (stopped) {
        showTurn(s, opponentOf(colour));
        if (!latched) {
            game.audio.Hang(kStopSound);
        }
        latched = true;
    } else if (latched) {
        showTurn(s, colour);
    }
}

}  // namespace

std::string pointsCaption(int count) {
    char caption[16];
    std::snprintf(caption, sizeof caption, "%02d", count);
    return caption;
}

void UpdateScore(Game& game) {
    MatchState& s = game.state;
    const int n = game.settings.tableSize;
    int green = 0;
    int red = 0;
    s.occupiedCount = 0;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell c = game.board.at(x, y);
            green += c == Cell::Green ? 1 : 0;
            red += c == Cell::Red ? 1 : 0;
            s.occupiedCount += c != Cell::Empty ? 1 : 0;
        }
    }
    game.display.showPoints(pointsCaption(green), pointsCaption(red));

    const bool ended = s.occupiedCount == n * n || green == 0 || red == 0 || s.timeOut;
    if (s.abortShown && ended) {
        s.matchOver = true;
        game.mainWindowEnabled = false;
        game.display.showGameOver(resultOf(green, red, game.settings.gameMode > 1));
        return;
    }
    if ((s.turnPhase == TurnPhase::RedToPick && !s.redStopped) ||
        (game.settings.gameMode > 1 && !s.computerIdle)) {
        showTurn(s, Cell::Red);
    }
    if (s.turnPhase == TurnPhase::RedMoved && !s.greenStopped) {
        showTurn(s, Cell::Green);
    }
}

void UpdateStoppedSides(Game& game, bool greenCanMove, bool redCanMove) {
    MatchState& s = game.state;
    updateStop(game, Cell::Green, greenCanMove, s.greenStopped, s.greenStopLatched);
    updateStop(game, Cell::Red, redCanMove, s.redStopped, s.redStopLatched);
}

}  // namespace match
