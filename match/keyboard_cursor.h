// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// A cell of the table, both counted from 1.
struct CellPlace {
    int x = 1;
    int y = 1;
    constexpr bool operator==(const CellPlace&) const = default;
};

// The keyboard's way onto the table: a cursor over one cell that the arrow
// keys move and that Space or Enter presses, exactly as a mouse-down at the
// cell's centre would. It shows where the keyboard is: from the first arrow
// key, or Tab onto the table, until the mouse clicks the table or Tab moves
// on to another control. It lives in the game, not in a widget, so that the rules
// and the tests see it without a window; the shell only draws it.
struct KeyboardCursor {
    bool shown = false;
    // Where it was last put; keyboardCursorCell says where it stands.
    CellPlace place;
};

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
