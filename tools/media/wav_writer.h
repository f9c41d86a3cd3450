// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "audio.h"

namespace media {

// Float sample to 16-bit PCM: clamped to [-1, 1], scaled by 32767 and rounded to nearest, so
// the scale is symmetric and full scale never wraps around.
std::int16_t toPcm16(float sample);

// A complete RIFF/WAVE file (PCM, 16 bit, 44.1 kHz, samples interleaved) in memory.
std::vector<std::uint8_t> encodeWav(const Audio& audio);

// Writes bytes to path through a temporary file renamed into place: a build that is stopped
// half-way never leaves a truncated file that looks newer than the generator.
void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace media
