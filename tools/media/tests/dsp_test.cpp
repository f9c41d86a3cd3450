// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "audio.h"
#include "dsp_math.h"
#include "synth.h"

namespace media {
namespace {

TEST(PortableMath, SineMatchesLibraryOverManyTurnsBothSigns) {
    // Crosses every fold boundary, negative phases and phases far from zero.
    for (double turns = -37.0; turns <= 37.0; turns += 0.000731) {
        ASSERT_NEAR(sineTurns(turns), std::sin(2.0 * std::numbers::pi * turns), 1e-9) << turns;
        ASSERT_NEAR(cosineTurns(turns), std::cos(2.0 * std::numbers::pi * turns), 1e-9) << turns;
    }
}

TEST(PortableMath, ExpMatchesLibraryInRelativeTerms) {
    for (double x = -690.0; x <= 690.0; x += 0.0137) {
        ASSERT_NEAR(portableExp(x) / std::exp(x), 1.0, 1e-13) << x;
    }
    EXPECT_EQ(portableExp(-800.0), 0.0);
    EXPECT_DOUBLE_EQ(portableExp2(10.0), 1024.0);
    EXPECT_DOUBLE_EQ(midiToHz(69.0), 440.0);
    EXPECT_NEAR(midiToHz(60.0), 261.6255653, 1e-6);
}

struct EnvelopeCase {
    const char* name;
    Envelope envelope;
    double held;
};

void PrintTo(const EnvelopeCase& c, std::ostream* os) {
    *os << c.name;
}

class EnvelopeShapes : public ::testing::TestWithParam<EnvelopeCase> {};

// The runner steps through the envelope incrementally; it must give the levels of the closed
// form, including a note released before its attack has finished.
TEST_P(EnvelopeShapes, RunnerFollowsClosedFormAndEndsSilent) {
    const auto& [name, envelope, held] = GetParam();
    EnvelopeRunner runner(envelope, held);
    const std::size_t n = secondsToFrames(envelope.length(held)) + 200;
    double previous = 0.0;
    double largestStep = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double level = runner.next();
        ASSERT_NEAR(level, envelope.at(t, held), 1e-9) << name << " at " << t;
        ASSERT_GE(level, 0.0);
        ASSERT_LE(level, 1.0 + 1e-12);
        largestStep = std::max(largestStep, std::abs(level - previous));
        previous = level;
    }
    EXPECT_EQ(envelope.at(0.0, held), 0.0);
    EXPECT_EQ(previous, 0.0) << "still sounding after the release";
    // Even the fastest attack (3 ms) moves less than 2% of full scale per sample: no click.
    EXPECT_LT(largestStep, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, EnvelopeShapes,
    ::testing::Values(EnvelopeCase{"pad", {0.9, 1.2, 0.85, 1.6}, 3.0},
                      EnvelopeCase{"pluck", {0.004, 0.32, 0.0, 0.15}, 0.4},
                      EnvelopeCase{"fast attack", {0.003, 0.05, 0.5, 0.1}, 0.2},
                      EnvelopeCase{"released during attack", {0.5, 0.2, 0.7, 0.3}, 0.1},
                      EnvelopeCase{"never held", {0.01, 0.2, 0.7, 0.3}, 0.0}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

double steadyGain(double cutoffHz, double signalHz) {
    StateVariableFilter filter;
    filter.set(cutoffHz, std::numbers::sqrt2 / 2.0);
    double peak = 0.0;
    for (int i = 0; i < kSampleRate; ++i) {
        const double out = filter.lowPass(sineTurns(signalHz * i / kSampleRate));
        if (i > kSampleRate / 2)
            peak = std::max(peak, std::abs(out));
    }
    return peak;
}

TEST(StateVariableFilter, LowPassHasButterworthResponse) {
    // 12 dB per octave: unity well below the cutoff, -3 dB at it, about -24 dB two octaves up.
    EXPECT_NEAR(steadyGain(1000.0, 100.0), 1.0, 0.01);
    EXPECT_NEAR(steadyGain(1000.0, 1000.0), std::numbers::sqrt2 / 2.0, 0.01);
    EXPECT_NEAR(steadyGain(1000.0, 4000.0), 1.0 / std::sqrt(257.0), 0.01);
}

}  // namespace
}  // namespace media
