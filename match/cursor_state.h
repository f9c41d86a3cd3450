// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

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
// and the tests see it without a window; the shell only draws it. Its verbs
// are in keyboard_cursor.h.
struct KeyboardCursor {
    bool shown = false;
    // Where it was last put; keyboardCursorCell says where it stands.
    CellPlace place;
};

}  // namespace match
