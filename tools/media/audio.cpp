// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio.h"

#include "dsp_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace media {

// Helpers that measure and shape a whole sample buffer in place, with decibels and seconds as the
// units callers use. Negative durations count as zero frames, and fade lengths pass through the
// same rounding.
std::size_t secondsToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

float peakOf(const Audio& audio) {
    float peak = 0.0f;
    for (const auto& channel : audio.channels) {
        for (float s : channel)
            peak = std::max(peak, std::abs(s));
    }
    return peak;
}

double amplitudeToDb(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude)
                           : -std::numeric_limits<double>::infinity();
}

void normalizePeak(Audio& audio, double targetDb) {
    const float peak = peakOf(audio);
    if (peak <= 0.0f)
        return;
    // Decibels become a linear factor as e^(dB / 20 * ln 10): a target of -6 gives about 0.501, so
    // a peak of 0.25 yields a gain near 2.0. One gain for all channels keeps their balance.
    const auto gain = static_cast<float>(portableExp(targetDb / 20.0 * std::numbers::ln10) / peak);
    for (auto& channel : audio.channels) {
        for (float& s : channel)
            s *= gain;
    }
}

void applyFades(Audio& audio, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = audio.frames();
    // Capping at n keeps both loops inside the channel. Where long fades overlap, a frame is
    // multiplied by both ramps.
    const std::size_t in = std::min(n, secondsToFrames(fadeInSeconds));
    const std::size_t out = std::min(n, secondsToFrames(fadeOutSeconds));
    // The ramps reach exactly zero on the first and last frame.
    auto ramp = [](std::size_t i, std::size_t len) {
        // A one-frame ramp would divide by zero, so it takes x = 0 and mutes that frame.
        const double x = len > 1 ? static_cast<double>(i) / static_cast<double>(len - 1) : 0.0;
        return static_cast<float>(0.5 - 0.5 * cosineTurns(0.5 * x));
    };
    for (auto& channel : audio.channels) {
        for (std::size_t i = 0; i < in; ++i)
            channel[i] *= ramp(i, in);
        for (std::size_t i = 0; i < out; ++i)
            channel[n - 1 - i] *= ramp(i, out);
    }
}

}  // namespace media
