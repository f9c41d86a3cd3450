// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>

#include "match/cell.h"

namespace match {

// The 12 x 12 grid of cell codes, both indices running from -2 to 9, column by
// column. After a reset everything outside 1 ... tableSize is Blocked: a ring
// at least two cells wide (tableSize is at most 7), so every rule may look two
// steps beyond a table cell without a bounds test.
class Board {
public:
    static constexpr int kFirst = -2;
    static constexpr int kLast = 9;
    static constexpr int kSpan = kLast - kFirst + 1;

    Board() { m_cells.fill(Cell::Blocked); }

    bool operator==(const Board&) const = default;

    Cell at(int x, int y) const { return m_cells[index(x, y)]; }
    void set(int x, int y, Cell code) { m_cells[index(x, y)] = code; }

    // Blocks the whole grid, then empties the table 1 ... tableSize.
    void reset(int tableSize);

    // The code of a cell (1, 2 or 5), 0 for anything else.
    Cell cellAt(int x, int y) const;

    // Whether any cell within two steps of (x, y), knight-like offsets
    // included, is empty: exactly the cells a move from (x, y) may reach.
    bool hasRoom(int x, int y) const;

    // Whether any ball of colour on the table 1 ... tableSize has room.
    bool canMove(Cell colour, int tableSize) const;

    // Self-check for tests: the ring outside the table is intact and every
    // cell holds a known code.
    bool isConsistent(int tableSize) const;

private:
    static int index(int x, int y) {
        assert(x >= kFirst && x <= kLast && y >= kFirst && y <= kLast);
        return (x - kFirst) * kSpan + (y - kFirst);
    }

    std::array<Cell, kSpan * kSpan> m_cells;
};

}  // namespace match
