// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects.h"
#include "instruments.h"
#include "music_render.h"

namespace media {
namespace {

constexpr Instrument kAllInstruments[] = {Instrument::Pad, Instrument::Bass, Instrument::Pluck,
                                          Instrument::Bell, Instrument::Lead};

double largestStep(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double largest = 0.0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
        largest = std::max(largest, static_cast<double>(std::abs(s[i] - s[i - 1])));
    }
    return largest;
}

// Every instrument starts from silence, fades smoothly and falls completely silent.
TEST(Instruments, NotesStartAndEndWithoutClicks) {
    for (Instrument instrument : kAllInstruments) {
        SCOPED_TRACE(static_cast<int>(instrument));
        Audio buffer(2, secondsToFrames(4.0));
        Rng rng(3);
        const Note note{0.1, 0.6, 57.0, 1.0, 0.3};
        renderNote(instrument, note, 1.0, Target{buffer, false}, rng);
        const auto& left = buffer.channels[0];
        const std::size_t start = secondsToFrames(note.start);
        const float peak = peakOf(buffer);
        ASSERT_GT(peak, 0.05f);
        EXPECT_LT(peak, 1.0f);
        for (std::size_t i = 0; i <= start; ++i)
            ASSERT_EQ(left[i], 0.0f) << "sound before the note";
        EXPECT_LT(std::abs(left[start + 1]), 0.01 * peak) << "the note starts on a step";
        // The last second is silent: every release reaches zero.
        for (std::size_t i = secondsToFrames(3.0); i < left.size(); ++i)
            ASSERT_EQ(left[i], 0.0f);
        // The first 2 ms change less from sample to sample than a step of a quarter of the peak.
        EXPECT_LT(largestStep(left, start, start + 88), 0.25 * peak);
    }
}

// A note that runs past the end of a looping buffer continues at its start with exactly the
// samples it would have had in a longer buffer.
TEST(Instruments, WrappedNoteFoldsItsTailOntoTheStart) {
    const std::size_t frames = secondsToFrames(1.0);
    for (Instrument instrument : kAllInstruments) {
        SCOPED_TRACE(static_cast<int>(instrument));
        const Note note{0.8, 0.5, 60.0, 0.9, -0.4};
        Audio looped(2, frames);
        Rng rngA(11);
        renderNote(instrument, note, 1.0, Target{looped, true}, rngA);
        Audio straight(2, 4 * frames);
        Rng rngB(11);
        renderNote(instrument, note, 1.0, Target{straight, false}, rngB);

        for (int c = 0; c < 2; ++c) {
            for (std::size_t i = 0; i < frames; ++i) {
                float folded = 0.0f;
                for (std::size_t k = i; k < straight.frames(); k += frames)
                    folded += straight.channels[c][k];
                ASSERT_NEAR(looped.channels[c][i], folded, 1e-6)
                    << "channel " << c << " frame " << i;
            }
        }
        // The fold matters: the start of the loop carries the tail.
        EXPECT_GT(std::abs(looped.channels[0][secondsToFrames(0.1)]), 0.0f);
    }
}

// Processing a loop must give what the effect produces in the middle of endless repetition,
// i.e. the second copy of the loop when the loop is played twice in a row.
template <class Effect, class Make>
void expectLoopedEqualsSteadyState(Make make) {
    const std::size_t frames = secondsToFrames(0.8);
    Audio loop(2, frames);
    // An impulse just before the end: its echoes and tail belong at the start of the loop.
    loop.channels[0][frames - 300] = 1.0f;
    loop.channels[1][frames - 200] = -0.5f;
    Audio twice(2, 2 * frames);
    for (int c = 0; c < 2; ++c) {
        std::copy(loop.channels[c].begin(), loop.channels[c].end(), twice.channels[c].begin());
        std::copy(loop.channels[c].begin(), loop.channels[c].end(),
                  twice.channels[c].begin() + frames);
    }
    Effect a = make();
    Effect b = make();
    const Audio looped = processLooped(a, loop);
    const Audio played = processOnce(b, twice);
    for (int c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < frames; ++i) {
            ASSERT_NEAR(looped.channels[c][i], played.channels[c][frames + i], 1e-6)
                << c << ", " << i;
        }
    }
    EXPECT_GT(peakOf(looped), 0.0f);
}

TEST(Effects, LoopedReverbAndDelayCarryTailsAcrossTheSeam) {
    expectLoopedEqualsSteadyState<Reverb>([] { return Reverb(0.84, 0.3); });
    expectLoopedEqualsSteadyState<PingPongDelay>([] { return PingPongDelay(0.25, 0.5, 3000.0); });
    EXPECT_THROW(Reverb(1.0, 0.3), std::invalid_argument);
}

TEST(MusicRender, LoopSeamIsAsSmoothAsTheInside) {
    // Notes deliberately straddle the seam, with echoes and reverb on.
    Arrangement a;
    a.loopSeconds = 1.5;
    a.echoSeconds = 0.2;
    a.echoFeedback = 0.4;
    a.parts = {
        Part{Instrument::Pad, 1.0, 1.0, 0.2, 0.4, {Note{1.1, 0.9, 48.0, 0.9, 0.0}}},
        Part{Instrument::Bass, 1.0, 1.0, 0.0, 0.1, {Note{1.3, 0.5, 36.0, 0.9, 0.0}}},
        Part{Instrument::Lead, 1.0, 1.0, 0.3, 0.3, {Note{0.2, 0.4, 67.0, 0.9, 0.0}}},
    };
    const Audio out = renderLoop(a, -6.0);
    ASSERT_EQ(out.frames(), secondsToFrames(1.5));
    EXPECT_NEAR(amplitudeToDb(peakOf(out)), -6.0, 0.01);
    for (int c = 0; c < 2; ++c) {
        const auto& s = out.channels[static_cast<std::size_t>(c)];
        const double seam = std::abs(s.front() - s.back());
        // Compare with the neighbourhood of the seam on both sides (40 ms each).
        const std::size_t near = secondsToFrames(0.04);
        const double inside =
            std::max(largestStep(s, 1, near), largestStep(s, s.size() - near, s.size()));
        EXPECT_LE(seam, 1.5 * inside) << "channel " << c;
        EXPECT_GT(std::abs(s.back()), 0.01) << "the fixture must be sounding at the seam";
    }
}

}  // namespace
}  // namespace media
