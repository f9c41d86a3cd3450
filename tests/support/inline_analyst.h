// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "match/move_rating.h"
#include "match/review_analyst.h"

namespace testing_support {

// The review's real rating, done at once: every move is rated when the
// analysis starts, on a small node budget, and a try is judged when it is
// handed over, so that a test's ticks are the same on every run. Counts what
// it was asked, for tests of who asks when.
struct InlineAnalyst : match::Analyst {
    explicit InlineAnalyst(std::uint64_t maxNodes = 4000) {
        budget = match::reviewBudget();
        budget.maxNodes = maxNodes;
    }

    void start(const match::ReplayedMatch& match) override {
        ++starts;
        rated.clear();
        for (std::size_t i = 0; i < match.moves.size(); ++i) {
            const match::ReplayedMove& move = match.moves[i];
            if (const std::optional<match::MoveRating> rating =
                    match::rateMove(move.before, match.tableSize, move.mover, move.move, budget)) {
                rated.push_back({i, *rating});
            }
        }
    }
    std::vector<Rated> takeRated() override { return std::exchange(rated, {}); }
    void scoreTry(const match::Board& board, int tableSize, match::Cell mover,
                  const match::CandidateMove& tried) override {
        ++tries;
        if (const std::optional<match::MoveRating> rating =
                match::rateMove(board, tableSize, mover, tried, budget)) {
            triedRating = rating;
        }
    }
    std::optional<match::MoveRating> takeTriedRating() override {
        return std::exchange(triedRating, std::nullopt);
    }
    void stop() override {
        ++stops;
        rated.clear();
        triedRating.reset();
    }

    search::Budget budget;
    std::vector<Rated> rated;
    std::optional<match::MoveRating> triedRating;
    int starts = 0;
    int tries = 0;
    int stops = 0;
};

}  // namespace testing_support
