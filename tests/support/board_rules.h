// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "match/board.h"
#include "match/cell.h"
#include "match/computer_choice.h"
#include "match/moves.h"

// The rules of a move applied to a plain board, written out on their own so
// that the search's bit-parallel version and the choices of every strength
// can be checked against them (by the tests and by the arena).
namespace testing_support {

// By the rules alone: a ball of colour copies to a neighbour or jumps two
// steps, onto an empty cell of the table.
inline bool isLegal(const match::Board& board, match::Cell colour, const match::CandidateMove& m) {
    return board.at(m.fromX, m.fromY) == colour && board.at(m.toX, m.toY) == match::Cell::Empty &&
           match::moveReach(m.fromX, m.fromY, m.toX, m.toY) != match::MoveKind::None;
}

// Plays a legal move by the rules alone, as the board sees them.
inline void playByTheRules(match::Board& board, match::Cell colour, const match::CandidateMove& m) {
    board.set(m.toX, m.toY, colour);
    if (match::moveReach(m.fromX, m.fromY, m.toX, m.toY) == match::MoveKind::Jump) {
        board.set(m.fromX, m.fromY, match::Cell::Empty);
    }
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (board.at(m.toX + dx, m.toY + dy) == match::opponentOf(colour)) {
                board.set(m.toX + dx, m.toY + dy, colour);
            }
        }
    }
}

inline bool canMoveByTheRules(const match::Board& board, int size, match::Cell colour) {
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            if (board.at(x, y) == colour && board.hasRoom(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// Every legal move of colour, sources column by column; a copy to a cell
// once for each ball next to it.
inline std::vector<match::CandidateMove> legalMoves(const match::Board& board, int size,
                                                    match::Cell colour) {
    std::vector<match::CandidateMove> moves;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            for (int tx = std::max(1, x - 2); tx <= std::min(size, x + 2); ++tx) {
                for (int ty = std::max(1, y - 2); ty <= std::min(size, y + 2); ++ty) {
                    const match::CandidateMove m{
                        static_cast<std::uint8_t>(tx), static_cast<std::uint8_t>(ty),
                        static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
                    if (isLegal(board, colour, m)) {
                        moves.push_back(m);
                    }
                }
            }
        }
    }
    return moves;
}

inline int countOf(const match::Board& board, int size, match::Cell code) {
    int count = 0;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            count += board.at(x, y) == code ? 1 : 0;
        }
    }
    return count;
}

}  // namespace testing_support
