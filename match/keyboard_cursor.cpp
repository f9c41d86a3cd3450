// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/keyboard_cursor.h"

#include <climits>

#include "match/game.h"
#include "match/turn_controller.h"

namespace match {

namespace {

// Moves a cursor over the table's cells that are not holes and turns a key press into a click on
// the board. The stored place may have become a hole or lie off the table, so it is read through
// keyboardCursorCell, which finds a substitute without storing it; showing or stepping the cursor
// stores the result. Cells count from 1, and the bounds are tested before the board is read.
bool open(const Game& game, int x, int y) {
    const int n = game.settings.tableSize;
    return x >= 1 && x <= n && y >= 1 && y <= n && game.board.at(x, y) != Cell::Blocked;
}

}  // namespace

CellPlace keyboardCursorCell(const Game& game) {
    const CellPlace put = game.keyboardCursor.place;
    if (open(game, put.x, put.y)) {
        return put;
    }
    // Stays the answer if the table has no open cell at all.
    CellPlace nearest = put;
    int nearestDistance = INT_MAX;
    const int n = game.settings.tableSize;
    // Row by row from the top, so that the first of equally near cells wins.
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            // The square of the distance orders cells just as the distance does: one column and
            // two rows away gives 1 + 4 = 5.
            const int distance = (x - put.x) * (x - put.x) + (y - put.y) * (y - put.y);
            if (open(game, x, y) && distance < nearestDistance) {
                nearest = {x, y};
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void showKeyboardCursor(Game& game) {
    game.keyboardCursor.place = keyboardCursorCell(game);
    game.keyboardCursor.shown = true;
}

void stepKeyboardCursor(Game& game, CursorStep step) {
    if (!game.keyboardCursor.shown) {
        showKeyboardCursor(game);
        return;
    }
    const CellPlace from = keyboardCursorCell(game);
    const int dx = step == CursorStep::Left ? -1 : step == CursorStep::Right ? 1 : 0;
    const int dy = step == CursorStep::Up ? -1 : step == CursorStep::Down ? 1 : 0;
    const int n = game.settings.tableSize;
    CellPlace to = from;
    // From column 2 going right, with a hole in column 3 and column 4 open, the cursor lands on
    // column 4.
    for (int x = from.x + dx, y = from.y + dy; x >= 1 && x <= n && y >= 1 && y <= n;
         x += dx, y += dy) {
        if (open(game, x, y)) {
            to = {x, y};
            break;
        }
    }
    game.keyboardCursor.place = to;
}

void pressKeyboardCursor(Game& game) {
    if (!game.keyboardCursor.shown) {
        return;
    }
    const CellPlace at = keyboardCursorCell(game);
    const int half = render::Canvas::kCellSize / 2;
    // Cells count from 1 and pixels from 0, so column 3 is clicked at two cell widths and a half.
    boardClicked(game, render::Canvas::kCellSize * (at.x - 1) + half,
                 render::Canvas::kCellSize * (at.y - 1) + half);
}

void hideKeyboardCursor(Game& game) {
    game.keyboardCursor.shown = false;
}

}  // namespace match
