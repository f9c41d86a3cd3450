// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/board_search.h"

namespace match {

// Carries a board to the search and its answer back: each cell becomes one bit in the position's
// masks, the search runs on those within its budget, and the move found is turned into cells
// again. searchMove drives the other two, and nothing is kept between calls.
search::Position searchPositionOf(const Board& board, int tableSize) {
    search::Position pos;
    for (int x = 1; x <= tableSize; ++x) {
        for (int y = 1; y <= tableSize; ++y) {
            const search::Bits bit = search::Bits{1} << search::cellIndex(x, y);
            switch (board.at(x, y)) {
                case Cell::Green:
                    pos.balls[search::kGreen] |= bit;
                    break;
                case Cell::Red:
                    pos.balls[search::kRed] |= bit;
                    break;
                case Cell::Empty:
                    break;
                // Goes on to the next cell, past the line after the switch; a break here would
                // mark the hole as open.
                case Cell::Blocked:
                    continue;
            }
            // Reached for balls as well as empty cells, so open means not blocked rather than
            // free.
            pos.open |= bit;
        }
    }
    return pos;
}

CandidateMove candidateOf(search::Move move) {
    // Target first, then source, as CandidateMove declares its fields.
    return CandidateMove{static_cast<std::uint8_t>(search::cellX(move.to())),
                         static_cast<std::uint8_t>(search::cellY(move.to())),
                         static_cast<std::uint8_t>(search::cellX(move.from())),
                         static_cast<std::uint8_t>(search::cellY(move.from()))};
}

SearchedMove searchMove(const Board& board, int tableSize, Cell side, const search::Budget& budget,
                        const std::atomic<bool>* cancel) {
    const search::Result result =
        search::bestMove(searchPositionOf(board, tableSize), sideOf(side), budget, cancel);
    SearchedMove searched{std::nullopt, result.depth, result.nodes, result.score};
    // Without a move the field stays empty, but depth, nodes and score are still handed on.
    if (result.move) {
        searched.move = candidateOf(*result.move);
    }
    return searched;
}

}  // namespace match
