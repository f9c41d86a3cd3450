// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// Draw the ball of cell (x, y) into the board
// picture with a fresh tint from the game's random generator. The number is
// drawn even with varied colours off, so that the sequence of draws does not
// depend on the setting.
void drawGreenBall(Game& game, int x, int y);
void drawRedBall(Game& game, int x, int y);

}  // namespace match
