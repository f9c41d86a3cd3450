// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace search {

// The position as the search sees it: one bit per cell of the largest table,
// 7 x 7 = 49 bits of a 64-bit word. Cell (x, y) is bit (x - 1) * 7 + (y - 1),
// column by column like the game board's own scans, whatever the table size:
// on a smaller table the cells beyond it are simply never open, so one set of
// neighbour masks serves every size. Spreading a set by shifts costs a few
// instructions where the game board's 12 x 12 grid costs a loop over every
// cell.
using Bits = std::uint64_t;

inline constexpr int kGridSide = 7;
inline constexpr int kGridCells = kGridSide * kGridSide;
inline constexpr Bits kGridMask = (Bits{1} << kGridCells) - 1;

constexpr int cellIndex(int x, int y) {
    return (x - 1) * kGridSide + (y - 1);
}
constexpr int cellX(int index) {
    return index / kGridSide + 1;
}
constexpr int cellY(int index) {
    return index % kGridSide + 1;
}

// The set plus every cell one step from it (the eight neighbours).
Bits spreadOne(Bits set);
// The set plus every cell within two steps: exactly the cells a move from it
// may reach, knight-like offsets included.
inline Bits spreadTwo(Bits set) {
    return spreadOne(spreadOne(set));
}

// The eight neighbours of each cell, and the sixteen cells exactly two steps
// away, within the 7 x 7 grid.
struct CellMasks {
    std::array<Bits, kGridCells> near{};
    std::array<Bits, kGridCells> far{};
};
extern const CellMasks kCellMasks;

// A side is the index of its colour's ball set; the other side is 1 - side.
inline constexpr int kGreen = 0;
inline constexpr int kRed = 1;

struct Position {
    std::array<Bits, 2> balls{};  // by side: green, red
    Bits open = 0;                // table cells that are not holes

    Bits empty() const { return open & ~(balls[kGreen] | balls[kRed]); }
    int count(int side) const { return std::popcount(balls[side]); }
};

// A move packed into 12 bits, so that a table entry holds it in 16: the
// target in the low six, the source above. A copy carries the source it is
// reported with; its result does not depend on it.
struct Move {
    std::uint16_t code = 0;  // 0: no move (a cell never moves to itself)

    static Move of(int from, int to) { return {static_cast<std::uint16_t>(from << 6 | to)}; }
    int from() const { return code >> 6; }
    int to() const { return code & 63; }
    bool isCopy() const { return (kCellMasks.near[to()] >> from() & 1) != 0; }
    explicit operator bool() const { return code != 0; }
    bool operator==(const Move&) const = default;
};

// No table offers more: a copy to each cell, and sixteen jumps from each ball.
inline constexpr int kMaxMoves = kGridCells + 16 * kGridCells;

// Every move of side, copies first, then jumps. A copy to a cell comes once,
// from its lowest-numbered neighbour of side's colour, since every copy to
// the same cell leaves the same position: the tree loses those duplicates.
// Returns the number written to out.
int generateMoves(const Position& pos, int side, Move* out);

// Whether side has a ball with an empty cell within two steps.
inline bool canMove(const Position& pos, int side) {
    return (spreadTwo(pos.balls[side]) & pos.empty()) != 0;
}

// The balls of the other side that the move converts.
inline Bits capturedBy(const Position& pos, int side, Move move) {
    return kCellMasks.near[move.to()] & pos.balls[1 - side];
}

// Plays a legal move of side; returns the converted balls.
Bits playMove(Position& pos, int side, Move move);

}  // namespace search
