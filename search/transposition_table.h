// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "search/position.h"

namespace search {

// Zobrist keys: one random word per colour and cell, and one for red to
// move, combined by exclusive or, so that a move updates the key with the few
// cells it changes. The words come from a fixed seed: the same position has
// the same key in every run, and the search stays repeatable.
std::uint64_t positionKey(const Position& pos, int side);

// The key after side played move, which converted captured; the side to move
// changes with it.
std::uint64_t keyAfter(std::uint64_t key, int side, Move move, Bits captured);

// The key of the same position with the other side to move (a pass).
std::uint64_t keyAfterPass(std::uint64_t key);

enum class Bound : std::uint8_t { Exact, Lower, Upper };

struct TableEntry {
    std::uint64_t key = 0;
    std::int16_t score = 0;
    Move move;
    std::int8_t depth = 0;
    Bound bound = Bound::Exact;
};

// What earlier searches of a position found: its best move, to be tried
// first, and a score bound for a search of the same depth. Each key has one
// slot and the newest result takes it: within one iterative search the newest
// is the deepest.
class TranspositionTable {
public:
    explicit TranspositionTable(int sizeLog2);

    int sizeLog2() const { return m_sizeLog2; }
    // Forgets every entry and keeps the slots, so that a table used again
    // answers as a new one would, without a new allocation.
    void clear();

    // The entry stored for key, or nothing.
    const TableEntry* find(std::uint64_t key) const;
    void store(const TableEntry& entry);

private:
    std::vector<TableEntry> m_entries;
    int m_sizeLog2;
    std::uint64_t m_mask;
};

}  // namespace search
