// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace media {

// Every file the generator writes uses CD rate; nothing resamples.
inline constexpr int kSampleRate = 44100;

// Planar float audio, nominally within [-1, 1]: one vector per channel, all of equal length.
struct Audio {
    std::vector<std::vector<float>> channels;

    Audio() = default;
    Audio(int channelCount, std::size_t frameCount)
        : channels(static_cast<std::size_t>(channelCount)) {
        for (auto& channel : channels)
            channel.assign(frameCount, 0.0f);
    }

    int channelCount() const { return static_cast<int>(channels.size()); }
    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

std::size_t secondsToFrames(double seconds);

// Largest absolute sample over all channels.
float peakOf(const Audio& audio);
double amplitudeToDb(double amplitude);

// Scales the whole buffer so its peak lands exactly on targetDb (dBFS). Silence is left alone.
void normalizePeak(Audio& audio, double targetDb);

// Raised-cosine ramps at both ends, so a sound never starts or stops on a step.
void applyFades(Audio& audio, double fadeInSeconds, double fadeOutSeconds);

}  // namespace media
