// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace media {

namespace {

// Builds a 16-bit PCM WAV image in memory and puts finished bytes on disk. encodeWav validates the
// audio, emits a 44-byte header, then passes each sample through toPcm16. The small put helpers
// append integers low byte first, as RIFF requires, whatever the host's byte order.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::int16_t toPcm16(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::vector<std::uint8_t> encodeWav(const Audio& audio) {
    const auto channels = static_cast<std::uint16_t>(audio.channelCount());
    if (channels < 1 || channels > 2)
        throw std::invalid_argument("encodeWav: mono or stereo only");
    constexpr std::uint16_t kBits = 16;
    const std::uint16_t blockAlign = channels * (kBits / 8);
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(audio.frames()) * blockAlign;
    // The RIFF size field counts everything after its own first 8 bytes, so 36 header bytes plus
    // the data must fit in 32 bits. The 64-bit product keeps this test from wrapping.
    if (dataBytes > 0xFFFFFFFFull - 36)
        throw std::invalid_argument("encodeWav: too long for WAV");

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, static_cast<std::uint32_t>(36 + dataBytes));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);  // size of the PCM format chunk
    put16(out, 1);   // PCM
    put16(out, channels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, kBits);
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(dataBytes));
    for (std::size_t i = 0; i < audio.frames(); ++i) {
        // Frame by frame, so stereo comes out as L0 R0 L1 R1; every channel needs at least
        // frames() samples.
        for (const auto& channel : audio.channels) {
            // The cast keeps the two's complement bits: -32767 becomes 0x8001, stored as 01 80.
            put16(out, static_cast<std::uint16_t>(toPcm16(channel[i])));
        }
    }
    return out;
}

void writeFileAtomically(const std::filesystem::path& path,
                         const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so the one check below catches open, write and flush
        // failures; the destructor would hide the last. On a throw, path is untouched.
        file.close();
        if (!file)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace media
