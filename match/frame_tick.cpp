#include "match/frame_tick.h"

#include "match/ball_drawing.h"
#include "match/game.h"
#include "match/scoring.h"

namespace match {

void frameTick(Game& game) {
    MatchState& s = game.state;
    if (!s.matchOver) {
        UpdateScore(game);
    }

    bool greenCanMove = false;
    bool redCanMove = false;
    const int n = game.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell c = game.board.at(x, y);
            if (c == Cell::Green) {
                greenCanMove = greenCanMove || game.board.hasRoom(x, y);
                if (game.screen.mainWindowEnabled) {
                    drawGreenBall(game, x, y);
                }
            } else if (c == Cell::Red) {
                redCanMove = redCanMove || game.board.hasRoom(x, y);
                if (game.screen.mainWindowEnabled) {
                    drawRedBall(game, x, y);
                }
            }
        }
    }

    if (game.screen.mainWindowEnabled && s.matchRunning && !s.matchOver) {
        UpdateStoppedSides(game, greenCanMove, redCanMove);
    }
    assertConsistent(game);
}

}  // namespace match
