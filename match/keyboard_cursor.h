// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/cursor_state.h"

namespace match {

struct Game;

// What the keys do with the keyboard cursor (KeyboardCursor, in
// cursor_state.h). An arrow key steps it one way.
enum class CursorStep { Left, Right, Up, Down };

// The cell the cursor stands on: where it was put while that is a cell of the
// table and not a hole, otherwise the nearest such cell (the table may have
// shrunk, or had holes cut, since). Nearest by straight distance; of equally
// near cells the upper one, then the left one.
CellPlace keyboardCursorCell(const Game& game);

// Shows the cursor where it stands, without a step (Tab reached the table).
void showKeyboardCursor(Game& game);

// An arrow key. While the cursor is hidden it only shows it; after that each
// key steps it one cell that way, over any holes to the next cell that is
// not one. With nothing but holes up to the table's edge it stays.
void stepKeyboardCursor(Game& game, CursorStep step);

// Space or Enter: a mouse-down at the centre of the cell under the cursor.
// Nothing while the cursor is hidden, since the player cannot see which
// cell the key would click.
void pressKeyboardCursor(Game& game);

// The mouse clicked the table, or Tab left it: the cursor goes until the next
// arrow key.
void hideKeyboardCursor(Game& game);

}  // namespace match
