// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "harmony.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace media {

// Compares notes and chords by pitch class, folding them into 0 to 11 so that octaves do not
// matter. Chord::pitchClasses feeds the scale fitting, the chord tone search and the voicing, and
// scaleForChord returns a scale in the form stepInScale needs. Nothing is kept between calls.
int pitchClass(int midiNote) {
    // The C++ remainder takes the sign of the dividend: -1 % 12 is -1, and adding 12 before the
    // second remainder turns it into 11.
    return ((midiNote % 12) + 12) % 12;
}

std::vector<int> Chord::pitchClasses() const {
    std::vector<int> pcs;
    for (int interval : intervals)
        pcs.push_back(pitchClass(root + interval));
    std::sort(pcs.begin(), pcs.end());
    // unique drops only neighbouring repeats, so the sort must come first.
    pcs.erase(std::unique(pcs.begin(), pcs.end()), pcs.end());
    return pcs;
}

bool Chord::contains(int midiNote) const {
    const auto pcs = pitchClasses();
    return std::find(pcs.begin(), pcs.end(), pitchClass(midiNote)) != pcs.end();
}

std::vector<int> scaleForChord(const std::vector<int>& scale, const Chord& chord) {
    std::vector<int> result;
    for (int pc : scale)
        result.push_back(pitchClass(pc));
    auto has = [&result](int pc) {
        return std::find(result.begin(), result.end(), pc) != result.end();
    };
    for (int tone : chord.pitchClasses()) {
        if (has(tone))
            continue;
        // Most often the foreign tone is a raised one (the leading tone of a minor key's
        // dominant), so it takes the place of the tone a semitone below; failing that, above.
        const int below = pitchClass(tone - 1);
        const int above = pitchClass(tone + 1);
        // A minor (9, 11, 0, 2, 4, 5, 7) under E major (4, 8, 11): 8 is missing and 7 is no chord
        // tone, so 8 replaces 7. A neighbour that belongs to the chord stays; if neither can go,
        // the scale grows by one.
        if (has(below) && !chord.contains(below)) {
            std::erase(result, below);
        } else if (has(above) && !chord.contains(above)) {
            std::erase(result, above);
        }
        result.push_back(tone);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// Scale entries must lie in 0 to 11, since only the moving note is folded. Zero steps return the
// pitch unchanged, even off the scale.
int stepInScale(int midiNote, int steps, const std::vector<int>& scale) {
    if (scale.empty())
        throw std::invalid_argument("stepInScale: empty scale");
    auto inScale = [&scale](int note) {
        return std::find(scale.begin(), scale.end(), pitchClass(note)) != scale.end();
    };
    const int direction = steps < 0 ? -1 : 1;
    int note = midiNote;
    for (int i = 0; i < std::abs(steps); ++i) {
        do {
            note += direction;
        } while (!inScale(note));
    }
    return note;
}

int nearestChordTone(int midiNote, const Chord& chord) {
    if (chord.intervals.empty())
        throw std::invalid_argument("nearestChordTone: empty chord");
    // Ends by distance 6, as pitch classes repeat every 12. Below is tried first: 62 against C
    // major gives 60, not 64.
    for (int distance = 0;; ++distance) {
        if (chord.contains(midiNote - distance))
            return midiNote - distance;
        if (chord.contains(midiNote + distance))
            return midiNote + distance;
    }
}

std::vector<int> voiceChord(const Chord& chord, const std::vector<int>& previous, int low,
                            int high) {
    std::vector<int> pcs = chord.pitchClasses();
    if (pcs.size() >= 5)
        std::erase(pcs, pitchClass(chord.root));

    std::vector<int> best;
    long bestCost = std::numeric_limits<long>::max();
    const double centre = (low + high) / 2.0;
    // Twelve neighbouring notes hit each pitch class once, so each inversion is tried once.
    for (int bottom = low; bottom < low + 12; ++bottom) {
        if (std::find(pcs.begin(), pcs.end(), pitchClass(bottom)) == pcs.end())
            continue;
        // Stack the remaining chord tones upwards from this bottom note.
        std::vector<int> voicing{bottom};
        while (voicing.size() < pcs.size()) {
            int next = voicing.back() + 1;
            while (std::find(pcs.begin(), pcs.end(), pitchClass(next)) == pcs.end())
                ++next;
            voicing.push_back(next);
        }
        if (voicing.back() > high)
            continue;
        long cost = 0;
        if (previous.size() == voicing.size()) {
            for (std::size_t i = 0; i < voicing.size(); ++i)
                cost += std::abs(voicing[i] - previous[i]);
        } else {
            double sum = 0.0;
            for (int v : voicing)
                sum += v;
            // Scaling by 100 keeps hundredths of a semitone in the integer cost.
            cost =
                std::lround(std::abs(sum / static_cast<double>(voicing.size()) - centre) * 100.0);
        }
        // On equal cost the lower bottom note wins, as it was tried first.
        if (cost < bestCost) {
            bestCost = cost;
            best = voicing;
        }
    }
    if (best.empty())
        throw std::invalid_argument("voiceChord: range too narrow for the chord");
    return best;
}

}  // namespace media
