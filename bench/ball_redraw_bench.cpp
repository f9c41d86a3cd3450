// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame tick redraws every ball of the table into the board picture, 49
// of them on a full 7 x 7 table. This compares that redraw with a floor that
// writes the same 49 x 1,301 = 63,749 pixels with memcpy, so that the ratio
// stays meaningful on a noisy machine (see ratio_reporter.cpp).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "render/ball.h"
#include "render/canvas.h"

namespace {

constexpr int kTableSize = 7;
constexpr int kBallPixels = 1301;
constexpr int kPixels = kTableSize * kTableSize * kBallPixels;

// Red's balls drawn with the given mark, green's plain, as the table draws them.
void redrawFullTable(benchmark::State& state, render::BallMark redMark) {
    render::Canvas canvas;
    int tint = 0;
    for (auto _ : state) {
        for (int x = 1; x <= kTableSize; ++x) {
            for (int y = 1; y <= kTableSize; ++y) {
                const bool green = (x + y) % 2 != 0;
                render::drawBall(canvas,
                                 green ? render::BallColour::Green : render::BallColour::Red, x, y,
                                 tint, green ? render::BallMark::None : redMark);
                tint = (tint + 7) % render::kBallRings;
            }
        }
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = kPixels;
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void FullTableBallRedraw(benchmark::State& state) {
    redrawFullTable(state, render::BallMark::None);
}
BENCHMARK(FullTableBallRedraw);

// "Marked red balls": the same pixels from another set of pictures.
void FullTableMarkedBallRedraw(benchmark::State& state) {
    redrawFullTable(state, render::BallMark::Ring);
}
BENCHMARK(FullTableMarkedBallRedraw);

void FullTableBallRedrawFloor(benchmark::State& state) {
    std::vector<std::uint32_t> source(kPixels, 0xFF123456u);
    std::vector<std::uint32_t> target(kPixels);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kPixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = kPixels;
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(FullTableBallRedrawFloor);
// The same floor again under the name that the ratio reporter pairs with the
// marked redraw.
BENCHMARK(FullTableBallRedrawFloor)->Name("FullTableMarkedBallRedrawFloor");

}  // namespace
