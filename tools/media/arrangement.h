// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "instruments.h"

namespace media {

// One instrument's notes and where its sound goes in the mix.
struct Part {
    Instrument instrument = Instrument::Pad;
    double brightness = 1.0;
    double gain = 1.0;        // dry level
    double echoSend = 0.0;    // into the ping-pong delay
    double reverbSend = 0.0;  // into the reverb
    std::vector<Note> notes;
};

// A complete piece, ready to render as a seamless loop.
struct Arrangement {
    double loopSeconds = 60.0;
    double echoSeconds = 0.5;
    double echoFeedback = 0.3;
    double reverbDecay = 0.84;
    double reverbDamping = 0.3;
    double reverbReturn = 1.0;
    std::uint64_t seed = 1;  // drives phases and detuning while rendering
    std::vector<Part> parts;
};

}  // namespace media
