// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace match {

// Where a re-seed takes its seed from. The game uses the clock; tests inject a
// fixed sequence so that tints, holes and wipes are repeatable.
using SeedSource = std::function<std::uint32_t()>;

SeedSource clockSeeds();

// The game's one pseudo-random generator: Random(k) is uniform in 0 ... k - 1.
class Random {
public:
    explicit Random(SeedSource seeds);

    int operator()(int k);
    void reseed();

private:
    SeedSource m_seeds;
    std::mt19937 m_engine;
};

}  // namespace match
