// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The searching computer's speed in nodes per second, on an opening and a
// crowded middle game of the 7 x 7 table, with a fixed node budget and no
// time limit, so that every run searches the same tree and runs compare.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "match/board_search.h"
#include "search/best_move.h"
#include "search/position.h"
#include "tests/support/table_rows.h"

namespace {

void searchFrom(benchmark::State& state, const std::vector<std::string_view>& rows) {
    const testing_support::Table table = testing_support::tableOf(rows);
    const search::Position pos = match::searchPositionOf(table.board, table.size);
    search::Budget budget;
    budget.maxNodes = 200'000;
    budget.maxTime = std::chrono::milliseconds{0};
    std::uint64_t nodes = 0;
    int depth = 0;
    for (auto _ : state) {
        const search::Result result = search::bestMove(pos, search::kGreen, budget);
        benchmark::DoNotOptimize(result.move);
        nodes += result.nodes;
        depth = result.depth;
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["depth"] = depth;
}

void SearchOpening(benchmark::State& state) {
    searchFrom(state,
               {"G.....R", ".......", ".......", ".......", ".......", ".......", "R.....G"});
}
BENCHMARK(SearchOpening)->Unit(benchmark::kMillisecond);

void SearchMiddleGame(benchmark::State& state) {
    searchFrom(state,
               {"GGG...R", "GGR.RRR", "G.R.R..", "..GG...", ".RRGG..", "...G.RR", "R....RG"});
}
BENCHMARK(SearchMiddleGame)->Unit(benchmark::kMillisecond);

}  // namespace
