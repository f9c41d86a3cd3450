// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "audio.h"
#include "rng.h"

namespace media {

struct Note {
    double start = 0.0;     // seconds from the start of the buffer
    double length = 0.25;   // seconds held; the release rings on after this
    double pitch = 60.0;    // MIDI note number
    double velocity = 1.0;  // 0..1
    double pan = 0.0;       // -1 left .. +1 right
};

enum class Instrument {
    Pad,    // three detuned soft saws through a slowly breathing low-pass
    Bass,   // sine with a touch of octave and triangle
    Pluck,  // saw through a low-pass whose cutoff falls fast: a soft synth pluck
    Bell,   // additive chime with slightly stretched partials
    Lead,   // sine-triangle voice with delayed vibrato
};

// Where a note's samples land. In a looping buffer a note that rings past the end continues at
// the start, exactly as it would be heard when the loop repeats.
struct Target {
    Audio& stereo;
    bool wrap = false;
};

// Seconds a note of this instrument keeps sounding after its note-off.
double releaseSeconds(Instrument instrument);

// Adds one note to a stereo buffer. brightness scales the instrument's filter cutoffs (1 is its
// natural tone). The generator only varies phases and detuning, and draws them from rng.
void renderNote(Instrument instrument, const Note& note, double brightness, Target target,
                Rng& rng);

}  // namespace media
