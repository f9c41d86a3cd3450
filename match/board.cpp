// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/board.h"

namespace match {

void Board::reset(int tableSize) {
    // Blocking everything first also clears a larger earlier table: going from size 7 to 5 leaves
    // columns and rows 6 and 7 Blocked.
    m_cells.fill(Cell::Blocked);
    for (int x = 1; x <= tableSize; ++x) {
        for (int y = 1; y <= tableSize; ++y) {
            set(x, y, Cell::Empty);
        }
    }
}

Cell Board::cellAt(int x, int y) const {
    const Cell code = at(x, y);
    switch (code) {
        case Cell::Green:
        case Cell::Red:
        case Cell::Blocked:
            return code;
        case Cell::Empty:
            break;
    }
    return Cell::Empty;
}

// The offset (0, 0) is tested too, so an empty (x, y) counts as having room; canMove asks only
// once the cell has matched its colour. Both coordinates must lie in 0 ... 7, or the offsets leave
// the grid.
bool Board::hasRoom(int x, int y) const {
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (at(x + dx, y + dy) == Cell::Empty) {
                return true;
            }
        }
    }
    return false;
}

// Also false when the table holds no ball of colour.
bool Board::canMove(Cell colour, int tableSize) const {
    for (int x = 1; x <= tableSize; ++x) {
        for (int y = 1; y <= tableSize; ++y) {
            if (at(x, y) == colour && hasRoom(x, y)) {
                return true;
            }
        }
    }
    return false;
}

bool Board::isConsistent(int tableSize) const {
    for (int x = kFirst; x <= kLast; ++x) {
        for (int y = kFirst; y <= kLast; ++y) {
            const Cell code = at(x, y);
            const bool inTable = x >= 1 && x <= tableSize && y >= 1 && y <= tableSize;
            // A Blocked cell inside the table passes, since holes are cut there; with tableSize 7
            // the ring tested is -2 ... 0 and 8 ... 9.
            if (!inTable && code != Cell::Blocked) {
                return false;
            }
            if (code != Cell::Empty && code != Cell::Green && code != Cell::Red &&
                code != Cell::Blocked) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace match
