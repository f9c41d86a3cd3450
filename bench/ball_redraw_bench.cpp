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

void FullTableBallRedraw(benchmark::State& state) {
    render::Canvas canvas;
    int tint = 0;
    for (auto _ : state) {
        for (int x = 1; x <= kTableSize; ++x) {
            for (int y = 1; y <= kTableSize; ++y) {
                const auto colour =
                    (x + y) % 2 ? render::BallColour::Green : render::BallColour::Red;
                render::drawBall(canvas, colour, x, y, tint);
                tint = (tint + 7) % render::kBallRings;
            }
        }
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = kPixels;
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(FullTableBallRedraw);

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

}  // namespace
