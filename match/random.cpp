// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/random.h"

#include <chrono>
#include <utility>

namespace match {

// Supplies random numbers from an engine seeded through a replaceable source, called once on
// construction and again at each reseed().
SeedSource clockSeeds() {
    return [] {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
    };
}

// The engine is seeded by calling m_seeds, so m_seeds has to stay declared before m_engine.
Random::Random(SeedSource seeds) : m_seeds(std::move(seeds)), m_engine(m_seeds()) {}

// k must be at least 1; the distribution does not allow an upper bound below 0.
int Random::operator()(int k) {
    return std::uniform_int_distribution<int>(0, k - 1)(m_engine);
}

void Random::reseed() {
    m_engine.seed(m_seeds());
}

}  // namespace match
