// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "wav_writer.h"

namespace media {
namespace {

// Tests for the WAV encoder and the file writer. Encoded images are checked in memory, field by
// field at fixed offsets, through small helpers that assemble little-endian numbers and
// four-character tags. Those helpers do not check bounds, so an image's size has to be established
// before its fields are read. The last test works on real files in a temporary folder.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
    // not fit a signed int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
}

TEST(WavWriter, SampleConversionRoundsAndClamps) {
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. Halves round away from
    // zero: 0.5 * 32767 = 16383.5 becomes 16384.
    const std::vector<std::pair<float, std::int16_t>> cases{
        {0.0f, 0},     {1.0f, 32767},   {-1.0f, -32767},      {0.5f, 16384},        {-0.5f, -16384},
        {2.0f, 32767}, {-3.0f, -32767}, {1.0f / 32767.0f, 1}, {0.4f / 32767.0f, 0},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(toPcm16(in), out) << in;
}

TEST(WavWriter, StereoFileHasConsistentHeaderAndInterleavedSamples) {
    Audio audio(2, 3);
    audio.channels[0] = {0.5f, -1.0f, 0.0f};
    audio.channels[1] = {-0.5f, 1.0f, 0.25f};
    const auto b = encodeWav(audio);

    // 3 frames of 2 channels at 2 bytes each follow the 44-byte header. This is an ASSERT so that
    // a short image stops the test before the reads below.
    ASSERT_EQ(b.size(), 44u + 3 * 4);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes together: 56 - 8 = 48 here.
    EXPECT_EQ(read32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(read32(b, 16), 16u);
    EXPECT_EQ(read16(b, 20), 1);  // PCM
    EXPECT_EQ(read16(b, 22), 2);
    EXPECT_EQ(read32(b, 24), 44100u);
    EXPECT_EQ(read32(b, 28), 44100u * 4);
    EXPECT_EQ(read16(b, 32), 4);
    EXPECT_EQ(read16(b, 34), 16);
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(read32(b, 40), 12u);
    // Left and right alternate within each frame; 0.25 * 32767 = 8191.75 rounds to 8192.
    const std::vector<std::int16_t> expected{16384, -16384, -32767, 32767, 0, 8192};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(read16(b, 44 + 2 * i)), expected[i]) << i;
    }
}

TEST(WavWriter, MonoAndChannelLimits) {
    const auto mono = encodeWav(Audio(1, 5));
    EXPECT_EQ(read16(mono, 22), 1);
    EXPECT_EQ(read16(mono, 32), 2);
    // 5 frames of one 2-byte sample each.
    EXPECT_EQ(read32(mono, 40), 10u);
    EXPECT_THROW(encodeWav(Audio(3, 5)), std::invalid_argument);
    EXPECT_THROW(encodeWav(Audio()), std::invalid_argument);
}

TEST(WavWriter, AtomicWriteReplacesFileAndLeavesNoTemporary) {
    const auto folder = std::filesystem::temp_directory_path() / "quellinor_media_wav_test";
    // Clears whatever an interrupted earlier run left behind, which would upset the file count
    // below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "x.wav";
    writeFileAtomically(path, {1, 2, 3, 4});
    // Shorter than the first content, so leftover old bytes would show up in the comparison.
    writeFileAtomically(path, {9, 8});
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> content((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    EXPECT_EQ(content, (std::vector<char>{9, 8}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    // The parent folder does not exist, and the writer must report that by throwing.
    EXPECT_THROW(writeFileAtomically(folder / "missing" / "y.wav", {1}), std::exception);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace media
