// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "match/board.h"
#include "match/cell.h"
#include "match/computer_choice.h"
#include "search/best_move.h"
#include "search/position.h"

// The "Hard" computer's search works on a bit board of its own and knows
// nothing of cells or boards; these carry a game's board over to it and its
// move back.
namespace match {

// The search's side for Green or Red.
constexpr int sideOf(Cell colour) {
    return colour == Cell::Red ? search::kRed : search::kGreen;
}

// The first tableSize columns and rows of board as the search sees them; a
// hole is neither a ball nor open.
search::Position searchPositionOf(const Board& board, int tableSize);

// A move the search chose, in the board's cells.
CandidateMove candidateOf(search::Move move);

// What search::bestMove found, with its move in the board's cells.
struct SearchedMove {
    std::optional<CandidateMove> move;  // nothing: the side cannot move and passes
    int depth = 0;                      // the deepest search that completed
    std::uint64_t nodes = 0;
    int score = 0;  // for the side to move, 100 to a ball
};

// The move of side (Green or Red) on board that the search finds best within
// budget; cancel, set by another thread, stops it early (see search::bestMove).
SearchedMove searchMove(const Board& board, int tableSize, Cell side, const search::Budget& budget,
                        const std::atomic<bool>* cancel = nullptr);

}  // namespace match
