// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "match/keyboard_cursor.h"

namespace match {
struct Game;
}

namespace shell {

// A cell as a screen reader speaks it: its name, columns lettered from the
// left and rows numbered from the top, and what is on it, as "C3, green
// ball", "D1, empty" or "B2, hole", or "C3, green ball, picked" for the ball
// picked to move. In the player's language, the cell's name as it is.
QString cellReading(const match::Game& game, match::CellPlace cell);

// The cell under the keyboard cursor, read as above; nothing while the
// cursor is hidden.
QString keyboardCursorReading(const match::Game& game);

}  // namespace shell
