// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cassert>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "match/board.h"
#include "match/cell.h"
#include "match/computer_choice.h"

namespace testing_support {

// A table written as its rows from the top, one character a cell from the
// left: 'G' green, 'R' red, '#' a hole, '.' empty.
struct Table {
    match::Board board;
    int size = 0;
};

inline Table tableOf(const std::vector<std::string_view>& rows) {
    Table table;
    table.size = static_cast<int>(rows.size());
    table.board.reset(table.size);
    for (int y = 1; y <= table.size; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y - 1)];
        assert(static_cast<int>(row.size()) == table.size);
        for (int x = 1; x <= table.size; ++x) {
            const char c = row[static_cast<std::size_t>(x - 1)];
            table.board.set(x, y,
                            c == 'G'   ? match::Cell::Green
                            : c == 'R' ? match::Cell::Red
                            : c == '#' ? match::Cell::Blocked
                                       : match::Cell::Empty);
        }
    }
    return table;
}

// A table of the given size with every cell drawn at random: about one in
// ten a hole when holes are asked for, the rest empty, green or red in
// proportions that vary from table to table, so that the batch holds crowded
// tables and open ones.
inline Table randomTable(std::mt19937& random, int size, bool holes) {
    Table table;
    table.size = size;
    table.board.reset(size);
    const int emptyShare = static_cast<int>(random() % 80) + 10;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            const int roll = static_cast<int>(random() % 100);
            if (holes && roll < 10) {
                table.board.set(x, y, match::Cell::Blocked);
            } else if (static_cast<int>(random() % 100) >= emptyShare) {
                table.board.set(x, y, random() % 2 ? match::Cell::Green : match::Cell::Red);
            }
        }
    }
    return table;
}

inline std::string text(const match::CandidateMove& m) {
    return "(" + std::to_string(m.fromX) + ", " + std::to_string(m.fromY) + ") -> (" +
           std::to_string(m.toX) + ", " + std::to_string(m.toY) + ")";
}

inline match::CandidateMove moveOf(int fromX, int fromY, int toX, int toY) {
    return {static_cast<std::uint8_t>(toX), static_cast<std::uint8_t>(toY),
            static_cast<std::uint8_t>(fromX), static_cast<std::uint8_t>(fromY)};
}

}  // namespace testing_support
