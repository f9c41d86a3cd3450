// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "audio.h"

namespace media::testing {

struct DecodedMp3 {
    Audio audio;            // the samples a gapless player plays: delay and padding cut off
    int encoderDelay = -1;  // from the Info tag; -1 when the file has none
    int encoderPadding = -1;
    std::size_t rawFrames = 0;  // everything the decoder produced, before trimming
};

// Decodes an MP3 image with LAME's own decoder and trims it the way a gapless player does,
// using the delay and padding recorded in the Info tag.
DecodedMp3 decodeMp3(const std::vector<std::uint8_t>& bytes);

}  // namespace media::testing
