// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <utility>

#include "match/board_search.h"
#include "match/thinker.h"
#include "search/best_move.h"

namespace testing_support {

// The "Hard" computer's real search, done at once when started, so that a
// test's ticks are the same on every run. A small node budget keeps long
// soaks quick.
struct InlineThinker : match::Thinker {
    explicit InlineThinker(std::uint64_t maxNodes = 2000) {
        budget.maxNodes = maxNodes;
        budget.maxTime = {};
    }

    void start(const match::Board& board, int tableSize, match::Cell side) override {
        ready = match::Answer{board, match::searchMove(board, tableSize, side, budget).move};
    }
    std::optional<match::Answer> answer() override { return std::exchange(ready, std::nullopt); }
    void cancel() override { ready.reset(); }

    search::Budget budget;
    std::optional<match::Answer> ready;
};

}  // namespace testing_support
