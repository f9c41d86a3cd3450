// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "match/board.h"
#include "match/keyboard_cursor.h"

namespace match {
struct Game;
}

namespace shell {

// A cell as a screen reader speaks it: its name as the records write it,
// columns lettered from the left and rows numbered from the top, and what is
// on it, as "c3, green ball", "d1, empty" or "b2, hole", or "c3, green ball,
// picked" for the ball
// picked to move. In the player's language, the cell's name as it is.
QString cellReading(const match::Game& game, match::CellPlace cell);

// The cell under the keyboard cursor, read as above; nothing while the
// cursor is hidden.
QString keyboardCursorReading(const match::Game& game);

// Every cell of the table read as above, row by row from the top.
QStringList tableReading(const match::Game& game);

// The cell under the keyboard cursor counted so, from 0; -1 while the
// cursor is hidden.
int keyboardCursorIndex(const match::Game& game);

// All that the readings of the cells and of the cursor's cell depend on: the
// frame tick shows the same state 22 times a second, and the readings are
// made again only when this changes.
struct TableReadingSource {
    match::Board board;
    bool cursorShown = false;
    match::CellPlace cursor;
    bool picked = false;  // a pick waits for its move
    match::CellPlace pick;

    bool operator==(const TableReadingSource&) const = default;
};
TableReadingSource tableReadingSource(const match::Game& game);

}  // namespace shell
