// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace media {

// Pitch class of a MIDI note, 0 = C; correct for negative numbers too.
int pitchClass(int midiNote);

struct Chord {
    int root = 0;                // pitch class
    std::vector<int> intervals;  // semitones above the root, root (0) included

    std::vector<int> pitchClasses() const;  // sorted, without repeats
    bool contains(int midiNote) const;
};

// The key's scale bent to fit a chord: a chord tone missing from the scale replaces the scale
// tone a semitone below it (so a minor key's dominant brings its raised leading tone), or else
// the one above; a melody walking the result never rubs against the harmony.
std::vector<int> scaleForChord(const std::vector<int>& scale, const Chord& chord);

// Moves a pitch by `steps` scale degrees (negative: down). A pitch off the scale first lands on
// the nearest scale tone in the direction of travel, which counts as the first step.
int stepInScale(int midiNote, int steps, const std::vector<int>& scale);

// The chord tone closest to a pitch; on a tie the lower one.
int nearestChordTone(int midiNote, const Chord& chord);

// Close-position voicing of a chord within [low, high]. A chord of five or more tones drops its
// root, which the bass already plays. With a previous voicing of the same size, picks the
// inversion that moves the voices least; otherwise the one centred in the range.
std::vector<int> voiceChord(const Chord& chord, const std::vector<int>& previous, int low,
                            int high);

}  // namespace media
