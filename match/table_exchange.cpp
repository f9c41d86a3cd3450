// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/table_exchange.h"

#include "match/peer_message.h"
#include "match/sha256.h"

namespace match {

namespace {

// Turns a board into one letter per cell and back, and derives a short digest from the same text.
// Boards with equal cells at the same size therefore give equal digests.
char letterOf(Cell cell) {
    switch (cell) {
        case Cell::Green:
            return 'g';
        case Cell::Red:
            return 'r';
        case Cell::Empty:
            return '.';
        case Cell::Blocked:
            break;
    }
    return '#';
}

}  // namespace

std::string tableText(const Board& board, int tableSize) {
    std::string text;
    // Rows are the outer loop, so x runs fastest; readTableText relies on this order.
    for (int y = 1; y <= tableSize; ++y) {
        for (int x = 1; x <= tableSize; ++x) {
            text += letterOf(board.at(x, y));
        }
    }
    return text;
}

std::optional<Board> readTableText(std::string_view text, int tableSize) {
    // The range is tested first, so the product is worked out only for a size within bounds.
    if (tableSize < 1 || tableSize > kLargestTable ||
        text.size() != static_cast<std::size_t>(tableSize * tableSize)) {
        return std::nullopt;
    }
    Board board;
    board.reset(tableSize);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The inverse of the writing order: at size 5, index 7 gives x = 7 % 5 + 1 = 3 and y = 7 /
        // 5 + 1 = 2.
        const int x = static_cast<int>(i) % tableSize + 1;
        const int y = static_cast<int>(i) / tableSize + 1;
        switch (text[i]) {
            case 'g':
                board.set(x, y, Cell::Green);
                break;
            case 'r':
                board.set(x, y, Cell::Red);
                break;
            case '#':
                board.set(x, y, Cell::Blocked);
                break;
            case '.':
                break;
            default:
                return std::nullopt;
        }
    }
    return board;
}

std::string positionDigest(const Board& board, int tableSize) {
    // Each byte becomes two digits, so half as many bytes are taken from the front of the hash.
    return hexText(sha256(tableText(board, tableSize)).data(), kDigestDigits / 2);
}

}  // namespace match
