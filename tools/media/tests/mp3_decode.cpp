// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mp3_decode.h"

#include <lame/lame.h>

#include <algorithm>
#include <stdexcept>

namespace media::testing {

namespace {
// mpglib's synthesis filter bank delays its output by 528 samples, plus one.
constexpr int kDecoderDelay = 529;
}  // namespace

DecodedMp3 decodeMp3(const std::vector<std::uint8_t>& bytes) {
    hip_t hip = hip_decode_init();
    if (hip == nullptr)
        throw std::runtime_error("hip_decode_init failed");
    std::vector<short> left, right;
    std::vector<short> blockLeft(1152 * 4), blockRight(1152 * 4);
    std::vector<unsigned char> input(bytes.begin(), bytes.end());
    mp3data_struct info{};
    DecodedMp3 result;
    int channels = 0;
    // Fed in pieces like a stream: each call takes more input (or none) and returns at most
    // one frame; 0 means it needs more input, or has nothing left once the input is all in.
    constexpr std::size_t kPiece = 4096;
    std::size_t offset = 0;
    for (;;) {
        const std::size_t length = std::min(kPiece, input.size() - offset);
        const int n = hip_decode1_headersB(hip, input.data() + offset, length, blockLeft.data(),
                                           blockRight.data(), &info, &result.encoderDelay,
                                           &result.encoderPadding);
        offset += length;
        if (n < 0) {
            hip_decode_exit(hip);
            throw std::runtime_error("MP3 decoding failed");
        }
        if (info.header_parsed)
            channels = info.stereo;
        if (n == 0 && offset == input.size())
            break;
        left.insert(left.end(), blockLeft.begin(), blockLeft.begin() + n);
        right.insert(right.end(), blockRight.begin(), blockRight.begin() + n);
    }
    hip_decode_exit(hip);

    result.rawFrames = left.size();
    const std::size_t skipStart =
        result.encoderDelay >= 0 ? static_cast<std::size_t>(result.encoderDelay + kDecoderDelay)
                                 : 0;
    const std::size_t skipEnd =
        result.encoderPadding >= 0
            ? static_cast<std::size_t>(std::max(0, result.encoderPadding - kDecoderDelay))
            : 0;
    const std::size_t kept =
        left.size() > skipStart + skipEnd ? left.size() - skipStart - skipEnd : 0;
    result.audio = Audio(channels == 1 ? 1 : 2, kept);
    for (std::size_t i = 0; i < kept; ++i) {
        result.audio.channels[0][i] = left[skipStart + i] / 32768.0f;
        if (channels != 1)
            result.audio.channels[1][i] = right[skipStart + i] / 32768.0f;
    }
    return result;
}

}  // namespace media::testing
