#include "match/scoring.h"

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

}  // namespace

std::string pointsCaption(int count) {
    return (count < 10 ? "0" : "") + std::to_string(count);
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
    if (!greenCanMove) {
        s.greenStopped = true;
        game.display.showStopNotice(Cell::Green, true);
        showTurn(s, Cell::Red);
        if (!s.greenStopLatched) {
            game.audio.Hang(kStopSound);
        }
        s.greenStopLatched = true;
    } else {
        s.greenStopped = false;
        game.display.showStopNotice(Cell::Green, false);
        if (s.greenStopLatched) {
            showTurn(s, Cell::Green);
        }
    }
    if (!redCanMove) {
        s.redStopped = true;
        game.display.showStopNotice(Cell::Red, true);
        showTurn(s, Cell::Green);
        if (!s.redStopLatched) {
            game.audio.Hang(kStopSound);
        }
        s.redStopLatched = true;
    } else {
        s.redStopped = false;
        game.display.showStopNotice(Cell::Red, false);
        if (s.redStopLatched) {
            showTurn(s, Cell::Red);
        }
    }
}

}  // namespace match
