// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstdlib>

namespace match {

// One move of a side's ball, as the computer and the hint name it: the cell
// it goes to and the ball it comes from, both counted from 1.
struct CandidateMove {
    std::uint8_t toX = 0;
    std::uint8_t toY = 0;
    std::uint8_t fromX = 0;
    std::uint8_t fromY = 0;
    bool operator==(const CandidateMove&) const = default;

    bool isCopy() const { return std::abs(toX - fromX) <= 1 && std::abs(toY - fromY) <= 1; }
};

}  // namespace match
