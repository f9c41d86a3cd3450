// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/position.h"

#include <cstdlib>

namespace search {

namespace {

// The cells in the first and the last row of every column: a shift by one
// along a column must not carry a ball over into the next column.
constexpr Bits rowMask(int y) {
    Bits mask = 0;
    for (int x = 1; x <= kGridSide; ++x) {
        mask |= Bits{1} << cellIndex(x, y);
    }
    return mask;
}
constexpr Bits kFirstRow = rowMask(1);
constexpr Bits kLastRow = rowMask(kGridSide);

constexpr CellMasks makeCellMasks() {
    CellMasks masks;
    for (int from = 0; from < kGridCells; ++from) {
        for (int to = 0; to < kGridCells; ++to) {
            const int dx = std::abs(cellX(to) - cellX(from));
            const int dy = std::abs(cellY(to) - cellY(from));
            // The larger difference counts, so the offset (1, 2) is two steps. The cell itself
            // gives 0 and lands in neither mask.
            const int steps = dx > dy ? dx : dy;
            if (steps == 1) {
                masks.near[from] |= Bits{1} << to;
            } else if (steps == 2) {
                masks.far[from] |= Bits{1} << to;
            }
        }
    }
    return masks;
}

template <typename Visit>
void forEachBit(Bits set, Visit visit) {
    while (set != 0) {
        visit(std::countr_zero(set));
        // Clears the lowest set bit, so the cells are visited in rising order.
        set &= set - 1;
    }
}

}  // namespace

constinit const CellMasks kCellMasks = makeCellMasks();

Bits spreadOne(Bits set) {
    // Bit 6 is the last cell of column 1; without the mask its shift up would land on bit 7, the
    // first cell of column 2.
    const Bits column = set | (set & ~kLastRow) << 1 | (set & ~kFirstRow) >> 1;
    // Shifting the widened columns sideways brings in the diagonals too; the grid mask cuts what
    // went past bit 48.
    return (column | column << kGridSide | column >> kGridSide) & kGridMask;
}

int generateMoves(const Position& pos, int side, Move* out) {
    const Bits own = pos.balls[side];
    const Bits empty = pos.empty();
    int count = 0;
    forEachBit(spreadOne(own) & empty, [&](int to) {
        // The cell to is empty and one step from a ball of own, so near[to] & own has a bit and
        // the result is a real cell, not 64.
        const int from = std::countr_zero(kCellMasks.near[to] & own);
        out[count++] = Move::of(from, to);
    });
    forEachBit(own, [&](int from) {
        forEachBit(kCellMasks.far[from] & empty,
                   [&](int to) { out[count++] = Move::of(from, to); });
    });
    return count;
}

Bits playMove(Position& pos, int side, Move move) {
    // Must come before the sets change: afterwards the converted balls no longer belong to the
    // other side.
    const Bits captured = capturedBy(pos, side, move);
    const Bits target = Bits{1} << move.to();
    Bits& own = pos.balls[side];
    own |= target | captured;
    pos.balls[1 - side] ^= captured;
    if (!move.isCopy()) {
        // A jump empties its source. The exclusive or clears the bit only because a legal move
        // starts from an own ball; from an empty cell it would add one.
        own ^= Bits{1} << move.from();
    }
    return captured;
}

}  // namespace search
