// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/table_styles.h"

#include <cstdint>

#include "match/game.h"
#include "match/take_back.h"

namespace match {

namespace {

constexpr int kSpeckles = 100;

// A two-pixel diagonal dash in a light random colour, somewhere inside the
// hole (at times on its lowest row, which the black fill leaves alone). The
// draws come in this order: blue, green, red, then the place.
void drawSpeckle(Game& game, int holeX, int y) {
    const int blue = 100 + game.random(15);
    const int green = 100 + game.random(35);
    const int red = 100 + game.random(50);
    game.canvas.setPen({static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                        static_cast<std::uint8_t>(blue)});
    const int a = game.random(78) + 1;
    const int b = game.random(78) + 1;
    const int cell = render::Canvas::kCellSize;
    game.canvas.drawLine(cell * holeX - a - 1, cell * y - b - 1, cell * holeX - a + 1,
                         cell * y - b + 1);
}

void drawHole(Game& game, int x, int y) {
    game.canvas.drawHole(x, y);
    for (int i = 0; i < kSpeckles; ++i) {
        drawSpeckle(game, x, y);
    }
}

bool mysticAccumulates(const Game& game) {
    const MatchState& s = game.state;
    return s.matchRunning && s.boardTouched && !s.matchOver && game.screen.stageEnabled &&
           game.settings.tableStyle == TableStyle::Mystic;
}

}  // namespace

void drawHoles(Game& game) {
    const int n = game.settings.tableSize;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            if (game.board.at(x, y) == Cell::Blocked) {
                drawHole(game, x, y);
            }
        }
    }
}

void cutHoles(Game& game) {
    const int n = game.settings.tableSize;
    for (int y = 1; y <= n; ++y) {
        int holeX = game.random(n) + 1;
        if (y == 1 || y == n) {
            // A second draw keeps the first and last rows' holes off the corners.
            holeX = game.random(n - 2) + 2;
        }
        game.board.set(holeX, y, Cell::Blocked);
        drawHole(game, holeX, y);
    }
    game.display.presentBoard();
    assertConsistent(game);
}

bool mysticWipeRuns(const Game& game) {
    return mysticAccumulates(game) || game.state.mysticTimer > 10;
}

void mysticWipeTick(Game& game) {
    MatchState& s = game.state;
    if (mysticAccumulates(game)) {
        // A hundred additions of 0.1 make 9.99999999999998, not above 10: the
        // wipe comes on the 101st.
        s.mysticTimer += 0.1;
    }
    if (s.mysticTimer > 10) {
        s.mysticTimer = 0;
        const int n = game.settings.tableSize;
        const int x = game.random(n) + 1;
        const int y = game.random(n) + 1;
        game.board.set(x, y, Cell::Empty);
        game.canvas.eraseCell(x, y);
        game.history.note({RecordedStep::Kind::Wipe, {x, y}, {x, y}});
        game.display.presentBoard();
        // During the computer's turn the wipe goes into the history with
        // the computer's answer: a move under way is no position to go back to.
        if (s.matchRunning && !s.matchOver && !s.computersTurn()) {
            recordStep(game, Step::Wipe);
        }
    }
}

}  // namespace match
