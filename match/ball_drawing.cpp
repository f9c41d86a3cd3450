// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/ball_drawing.h"

#include "match/game.h"

namespace match {

namespace {

void drawWithTint(Game& game, render::BallColour colour, int x, int y) {
    // Taken before the setting is looked at: inside the conditional below, the generator would not
    // advance with varied colours off, and later draws from it would differ between the two
    // settings.
    const int tint = game.random(render::kBallRings);
    render::drawBall(game.canvas, colour, x, y, game.settings.variedColours ? tint : 0,
                     ballMark(game.settings, colour));
}

}  // namespace

void drawGreenBall(Game& game, int x, int y) {
    drawWithTint(game, render::BallColour::Green, x, y);
}

void drawRedBall(Game& game, int x, int y) {
    drawWithTint(game, render::BallColour::Red, x, y);
}

}  // namespace match
