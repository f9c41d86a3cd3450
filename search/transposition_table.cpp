// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/transposition_table.h"

#include <algorithm>
#include <array>
#include <bit>

namespace search {

namespace {

// Gives positions 64-bit keys and keeps search results in slots picked by a key's low bits.
// positionKey XORs one word per ball, plus one when red is to move; keyAfter and keyAfterPass
// update that key move by move and must agree with it. Holes are not in the key, so entries hold
// for one board layout only.
struct ZobristKeys {
    std::array<std::array<std::uint64_t, kGridCells>, 2> ball{};
    std::uint64_t redToMove = 0;
};

// SplitMix64: well mixed words from a counter, computed at compile time.
constexpr std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = state += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr ZobristKeys makeKeys() {
    ZobristKeys keys;
    std::uint64_t state = 0x51E4C0DEULL;
    for (auto& colour : keys.ball) {
        for (std::uint64_t& word : colour) {
            word = splitMix(state);
        }
    }
    keys.redToMove = splitMix(state);
    return keys;
}

constexpr ZobristKeys kKeys = makeKeys();

}  // namespace

std::uint64_t positionKey(const Position& pos, int side) {
    std::uint64_t key = side == 1 ? kKeys.redToMove : 0;
    for (int colour = 0; colour < 2; ++colour) {
        for (Bits set = pos.balls[colour]; set != 0; set &= set - 1) {
            key ^= kKeys.ball[colour][std::countr_zero(set)];
        }
    }
    return key;
}

std::uint64_t keyAfter(std::uint64_t key, int side, Move move, Bits captured) {
    key ^= kKeys.redToMove ^ kKeys.ball[side][move.to()];
    // A copy leaves its source ball standing; a jump takes it away.
    if (!move.isCopy()) {
        key ^= kKeys.ball[side][move.from()];
    }
    for (; captured != 0; captured &= captured - 1) {
        const int cell = std::countr_zero(captured);
        // The old colour's word cancels out and the new one enters.
        key ^= kKeys.ball[0][cell] ^ kKeys.ball[1][cell];
    }
    return key;
}

std::uint64_t keyAfterPass(std::uint64_t key) {
    return key ^ kKeys.redToMove;
}

// A sizeLog2 of 10 gives 1024 slots and the mask 1023.
TranspositionTable::TranspositionTable(int sizeLog2)
    : m_entries(std::size_t{1} << sizeLog2),
      m_sizeLog2(sizeLog2),
      m_mask((std::uint64_t{1} << sizeLog2) - 1) {}

void TranspositionTable::clear() {
    std::fill(m_entries.begin(), m_entries.end(), TableEntry{});
}

// Different keys can share a slot, hence the full comparison. The pointer is into the live slot,
// so read it before the next store.
const TableEntry* TranspositionTable::find(std::uint64_t key) const {
    const TableEntry& entry = m_entries[key & m_mask];
    return entry.key == key ? &entry : nullptr;
}

// The newest entry replaces the old one, even a deeper one.
void TranspositionTable::store(const TableEntry& entry) {
    m_entries[entry.key & m_mask] = entry;
}

}  // namespace search
