// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/moves.h"

#include "match/ball_drawing.h"
#include "match/game.h"

namespace match {

// Changes the board and the picture together, one ball at a time; the conversion turns each ball
// through the same storing and drawing as a placed one.
void placeGreen(Game& game, int x, int y) {
    game.board.set(x, y, Cell::Green);
    drawGreenBall(game, x, y);
}

void placeRed(Game& game, int x, int y) {
    game.board.set(x, y, Cell::Red);
    drawRedBall(game, x, y);
}

void setCell(Game& game, Cell colour, int x, int y) {
    game.board.set(x, y, colour);
    if (colour == Cell::Green) {
        placeGreen(game, x, y);
    } else {
        placeRed(game, x, y);
    }
}

std::vector<CellName> convertAround(Game& game, Cell colour, int x, int y) {
    const Cell opponent = opponentOf(colour);
    std::vector<CellName> turned;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            // The scan takes in (x, y) itself, which stays as it is when it already holds colour.
            // Around (3, 3) it reads (2, 2), (2, 3), (2, 4), then (3, 2).
            if (game.board.at(x + dx, y + dy) == opponent) {
                setCell(game, colour, x + dx, y + dy);
                turned.push_back({x + dx, y + dy});
            }
        }
    }
    return turned;
}

}  // namespace match
