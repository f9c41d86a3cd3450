// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks on the real output: the six sounds and the two music loops as the game receives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "composer.h"
#include "mp3_decode.h"
#include "mp3_writer.h"
#include "music_render.h"
#include "sound_effects.h"
#include "wav_writer.h"

namespace media {
namespace {

TEST(SoundEffects, AllSixAreShortFadedAndBelowClipping) {
    const auto effects = makeSoundEffects();
    std::set<std::string> names;
    for (const auto& e : effects) {
        SCOPED_TRACE(e.fileName);
        names.insert(e.fileName);
        EXPECT_GE(e.audio.seconds(), 0.15);
        EXPECT_LE(e.audio.seconds(), 1.2);
        const double peakDb = amplitudeToDb(peakOf(e.audio));
        EXPECT_LT(peakDb, -1.0);
        EXPECT_GT(peakDb, -12.0) << "too quiet to hear";
        for (const auto& channel : e.audio.channels) {
            EXPECT_EQ(toPcm16(channel.front()), 0);
            EXPECT_EQ(toPcm16(channel.back()), 0);
        }
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"1.wav", "11.wav", "2.wav", "111.wav", "3.wav", "4.wav"}));

    // No hidden state: a second run gives the same bytes.
    const auto again = makeSoundEffects();
    ASSERT_EQ(again.size(), effects.size());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(encodeWav(again[i].audio), encodeWav(effects[i].audio)) << effects[i].fileName;
    }
}

TEST(Mp3Writer, ShortClipDecodesToTheSameLengthAndIsReproducible) {
    Audio clip(2, 30001);  // deliberately not a whole number of MP3 frames
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        clip.channels[0][i] = 0.3f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
        clip.channels[1][i] = 0.2f * static_cast<float>(std::sin(0.031 * static_cast<double>(i)));
    }
    const auto bytes = encodeMp3(clip, Mp3Settings{});
    EXPECT_EQ(encodeMp3(clip, Mp3Settings{}), bytes);
    const auto decoded = testing::decodeMp3(bytes);
    EXPECT_GE(decoded.encoderDelay, 0) << "no Info tag: players cannot trim the padding";
    EXPECT_GE(decoded.encoderPadding, 0);
    EXPECT_EQ(decoded.audio.frames(), clip.frames());
    EXPECT_THROW(encodeMp3(Audio(1, 100), Mp3Settings{}), std::invalid_argument);
}

double largestStep(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double largest = 0.0;
    for (std::size_t i = from + 1; i < to; ++i) {
        largest = std::max(largest, static_cast<double>(std::abs(s[i] - s[i - 1])));
    }
    return largest;
}

struct Track {
    const char* name;
    Arrangement (*compose)();
};

void PrintTo(const Track& t, std::ostream* os) {
    *os << t.name;
}

class MusicTracks : public ::testing::TestWithParam<Track> {};

// The whole path a track takes: compose, render, encode, and decode the way a gapless player
// does. The decoded loop must keep its length, stay below clipping, resemble what was
// rendered, and run from its last sample into its first without a jump.
TEST_P(MusicTracks, EncodedLoopIsSeamlessAndUnclipped) {
    const Arrangement arrangement = GetParam().compose();
    // Every note has died away shortly before the seam, so a player that pauses there for a
    // moment cuts off only echoes.
    for (const Part& part : arrangement.parts) {
        for (const Note& note : part.notes) {
            ASSERT_GE(note.start, 0.0);
            ASSERT_LE(note.start + note.length + releaseSeconds(part.instrument),
                      arrangement.loopSeconds - 0.25);
        }
    }
    const Audio rendered = renderLoop(arrangement, -3.0);
    EXPECT_NEAR(rendered.seconds(), 60.0, 5.0);
    const auto rms = [&rendered](std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (const auto& channel : rendered.channels) {
            for (std::size_t i = from; i < to; ++i)
                sum += static_cast<double>(channel[i]) * channel[i];
        }
        return amplitudeToDb(std::sqrt(sum / (2.0 * static_cast<double>(to - from))));
    };
    const std::size_t n = rendered.frames();
    EXPECT_LT(rms(n - secondsToFrames(0.25), n), rms(0, n) - 12.0)
        << "the seam is not in a quiet moment";

    const auto bytes = encodeMp3(rendered, Mp3Settings{});
    EXPECT_LT(bytes.size(), 1100000u);
    const auto decoded = testing::decodeMp3(bytes);
    ASSERT_EQ(decoded.audio.frames(), rendered.frames());
    ASSERT_EQ(decoded.audio.channelCount(), 2);
    EXPECT_LT(amplitudeToDb(peakOf(decoded.audio)), -1.0);

    for (std::size_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const auto& out = decoded.audio.channels[c];
        const auto& in = rendered.channels[c];
        // Same music: after the best overall gain, the coding error is far below the signal.
        double cross = 0.0, energy = 0.0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            cross += static_cast<double>(out[i]) * in[i];
            energy += static_cast<double>(in[i]) * in[i];
        }
        const double gain = cross / energy;
        double error = 0.0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double e = out[i] - gain * in[i];
            error += e * e;
        }
        EXPECT_GT(10.0 * std::log10(gain * gain * energy / error), 20.0) << "SNR in dB";

        const double seam = std::abs(out.front() - out.back());
        const std::size_t near = secondsToFrames(0.05);
        const double inside =
            std::max(largestStep(out, 0, near), largestStep(out, out.size() - near, out.size()));
        EXPECT_LE(seam, 1.5 * inside);
    }
}

INSTANTIATE_TEST_SUITE_P(Both, MusicTracks,
                         ::testing::Values(Track{"match", composeMatchMusic},
                                           Track{"options", composeOptionsMusic}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace media
