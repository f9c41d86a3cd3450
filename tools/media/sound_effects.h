// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "audio.h"

namespace media {

struct SoundEffect {
    std::string fileName;
    Audio audio;
};

// The interface sounds, stereo, each between 0.15 s and 1.2 s, faded at both ends:
//   1.wav   soft chime for confirming actions
//   11.wav  quick rising blip
//   2.wav   soft droplet
//   111.wav two falling notes: a side cannot move, or a draw
//   3.wav   two soft descending notes over a breath of air: the pause dialog
//   4.wav   rising arpeggio into a held chord: a win
std::vector<SoundEffect> makeSoundEffects();

}  // namespace media
