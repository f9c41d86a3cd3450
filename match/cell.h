// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace match {

// The code stored in one board cell. Blocked marks the ring around the table
// and the holes cut into it; no other codes exist.
enum class Cell : std::uint8_t { Empty = 0, Green = 1, Red = 2, Blocked = 5 };

constexpr Cell opponentOf(Cell colour) {
    return colour == Cell::Green ? Cell::Red : Cell::Green;
}

}  // namespace match
