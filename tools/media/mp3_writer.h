// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "audio.h"

namespace media {

struct Mp3Settings {
    int kbps = 128;   // constant bit rate, joint stereo
    int quality = 2;  // LAME's algorithm quality: 0 best .. 9 fastest
};

// Encodes stereo audio to an MP3 file image with LAME. The first frame is LAME's Info tag,
// which records the encoder delay and padding: players that honour it (gapless decoders) cut
// exactly the samples that were put in, which a looping track needs.
std::vector<std::uint8_t> encodeMp3(const Audio& stereo, const Mp3Settings& settings);

}  // namespace media
