// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/settings.h"
#include "render/ball.h"

namespace match {

struct Game;

// Draw the ball of cell (x, y) into the board
// picture with a fresh tint from the game's random generator. The number is
// drawn even with varied colours off, so that the sequence of draws does not
// depend on the setting.
void drawGreenBall(Game& game, int x, int y);
void drawRedBall(Game& game, int x, int y);

// The mark a ball of the colour carries under the settings: red's balls the
// mark ring while "Marked red balls" is applied, green's never. A picture of
// a table drawn for anything but the match marks its balls by this too, so
// that it shows them as the match does.
constexpr render::BallMark ballMark(const Settings& settings, render::BallColour colour) {
    return settings.markedRed && colour == render::BallColour::Red ? render::BallMark::Ring
                                                                   : render::BallMark::None;
}

}  // namespace match
