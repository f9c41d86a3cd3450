// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "composer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "harmony.h"
#include "rng.h"

namespace media {

namespace {

struct Style {
    std::uint64_t seed = 1;
    double bpm = 90.0;
    int beatsPerBar = 4;
    int arpStepsPerBeat = 4;
    double arpNoteBeats = 0.5;     // how long an arpeggio note is held
    std::vector<int> scale;        // pitch classes of the key
    std::vector<Chord> chords;     // one per bar
    std::string arpLevels;         // one digit per bar: loudness of the arpeggio, 0 = silent
    std::string melodyBars;        // one character per bar: '1' where a melody phrase may start
    std::vector<int> themeBlocks;  // four-bar blocks in which the first melodic idea returns
    int padLow = 52, padHigh = 74;
    int bassLow = 36;
    int arpLow = 60, arpSpan = 19;
    int melodyLow = 67, melodyHigh = 86;
};

// A melodic idea: when each note falls within its phrase (in beats) and how far it moves from
// the previous note, in scale degrees. Keeping moves rather than pitches lets an idea be
// replayed over different chords.
struct Motif {
    std::vector<std::pair<double, double>> rhythm;  // onset, duration
    std::vector<int> moves;
};

// Rhythm cells of one bar, in beats; a negative value is a rest.
const std::vector<std::vector<double>> kCells4{
    {2, 2},       {1, 1, 2},           {1.5, 0.5, 2},        {-1, 1, 2},      {1, 0.5, 0.5, 2},
    {1, 1, 1, 1}, {0.5, 0.5, 1, 1, 1}, {-0.5, 0.5, 1, 1, 1}, {1.5, 0.5, 1, 1}};
// Phrase endings keep the last note long and leave room to breathe.
const std::vector<std::vector<double>> kEndings4{
    {1, 2, -1}, {2, -2}, {0.5, 0.5, 2, -1}, {-1, 2, -1}};
const std::vector<std::vector<double>> kCells3{
    {1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {-1, 1, 1}, {1, 2}};
const std::vector<std::vector<double>> kEndings3{{2, -1}, {1, 1, -1}, {-1, 2}};

// Melodies come in two-bar phrases, paired as question and answer in four-bar blocks.
constexpr int kBlockBars = 4;
constexpr int kPhraseBars = 2;
// How long before the loop's end every note has died away (see endBeforeSeam).
constexpr double kQuietBeforeSeam = 0.3;

class Composer {
public:
    explicit Composer(Style style) : style_(std::move(style)) {
        const auto bars = style_.chords.size();
        if (bars == 0 || bars % kBlockBars != 0 || style_.arpLevels.size() != bars ||
            style_.melodyBars.size() != bars) {
            throw std::invalid_argument("a style needs whole blocks of bars, described bar by bar");
        }
    }

    std::vector<Note> pads() const;
    std::vector<Note> bass() const;
    std::vector<Note> arpeggio() const;
    std::vector<Note> melody() const;

    double loopSeconds() const { return barSeconds() * bars(); }
    double beatSeconds() const { return 60.0 / style_.bpm; }

private:
    int bars() const { return static_cast<int>(style_.chords.size()); }
    double barSeconds() const { return beatSeconds() * style_.beatsPerBar; }
    const Chord& chordAt(int bar) const {
        return style_.chords[static_cast<std::size_t>(bar % bars())];
    }
    int bassRoot(const Chord& chord) const {
        return style_.bassLow + pitchClass(chord.root - style_.bassLow);
    }
    // A few milliseconds of looseness: a perfectly quantised loop tires the ear. Only late,
    // never early, so nothing on the first beat slips back across the seam.
    static double humanize(Rng& rng) { return rng.range(0.0, 0.008); }

    Motif inventMotif(Rng& rng) const;
    Motif answer(const Motif& question, Rng& rng) const;
    int realize(const Motif& motif, int firstBar, int startPitch, bool resolves, Rng& rng,
                std::vector<Note>& out) const;

    Style style_;
};

std::vector<Note> Composer::pads() const {
    std::vector<Note> notes;
    std::vector<int> previous;
    std::vector<std::size_t> previousNotes;  // note index of each voice in the previous bar
    Rng rng(style_.seed * 31 + 1);
    for (int bar = 0; bar < bars(); ++bar) {
        const std::vector<int> voicing =
            voiceChord(chordAt(bar), previous, style_.padLow, style_.padHigh);
        std::vector<std::size_t> current;
        for (std::size_t v = 0; v < voicing.size(); ++v) {
            // A voice that keeps its pitch is held over rather than struck again.
            bool tied = false;
            for (std::size_t p = 0; p < previous.size(); ++p) {
                if (previous[p] == voicing[v]) {
                    notes[previousNotes[p]].length += barSeconds();
                    current.push_back(previousNotes[p]);
                    tied = true;
                    break;
                }
            }
            if (tied)
                continue;
            const double spread =
                voicing.size() > 1 ? static_cast<double>(v) / (voicing.size() - 1) : 0.5;
            notes.push_back(Note{bar * barSeconds() + humanize(rng), barSeconds() + 0.05,
                                 static_cast<double>(voicing[v]), rng.range(0.7, 0.8),
                                 -0.5 + spread});
            current.push_back(notes.size() - 1);
        }
        previous = voicing;
        previousNotes = current;
    }
    return notes;
}

std::vector<Note> Composer::bass() const {
    std::vector<Note> notes;
    Rng rng(style_.seed * 31 + 2);
    const double beat = beatSeconds();
    for (int bar = 0; bar < bars(); ++bar) {
        const double t0 = bar * barSeconds();
        const int root = bassRoot(chordAt(bar));
        if (style_.beatsPerBar == 4) {
            notes.push_back(Note{t0, 1.8 * beat, static_cast<double>(root), 0.9, 0.0});
            const double roll = rng.uniform();
            const int second = roll < 0.6 ? root : roll < 0.85 ? root + 7 : root + 12;
            notes.push_back(Note{t0 + 2 * beat + humanize(rng), 1.3 * beat,
                                 static_cast<double>(second), 0.75, 0.0});
            const Chord& next = chordAt(bar + 1);
            const int nextRoot = bassRoot(next);
            if (pitchClass(nextRoot) != pitchClass(root) && rng.chance(0.4)) {
                // Lead into the next chord from the scale step below its root.
                const int approach = stepInScale(nextRoot, -1, scaleForChord(style_.scale, next));
                notes.push_back(Note{t0 + 3.5 * beat + humanize(rng), 0.4 * beat,
                                     static_cast<double>(approach), 0.6, 0.0});
            }
        } else {
            notes.push_back(Note{t0, 2.0 * beat, static_cast<double>(root), 0.85, 0.0});
            const int second = rng.chance(0.7) ? root + 7 : root + 12;
            notes.push_back(Note{t0 + 2 * beat + humanize(rng), 0.8 * beat,
                                 static_cast<double>(second), 0.5, 0.0});
        }
    }
    return notes;
}

std::vector<Note> Composer::arpeggio() const {
    std::vector<Note> notes;
    Rng rng(style_.seed * 31 + 3);
    const int steps = style_.beatsPerBar * style_.arpStepsPerBeat;
    const double step = beatSeconds() / style_.arpStepsPerBeat;
    // Figures over the chord tones, as indices from the bottom; one is chosen per block.
    const std::vector<std::vector<int>> figures{
        {0, 1, 2, 3, 4, 5, 4, 3}, {0, 2, 1, 3, 2, 4, 3, 5}, {0, 2, 4, 1, 3, 5}, {0, 1, 2, 3, 2, 1}};
    std::size_t figure = 0;
    int lift = 0;
    for (int bar = 0; bar < bars(); ++bar) {
        if (bar % kBlockBars == 0) {
            figure = static_cast<std::size_t>(rng.below(static_cast<int>(figures.size())));
            lift = rng.below(3);  // start on the first, second or third chord tone
        }
        const int level = style_.arpLevels[static_cast<std::size_t>(bar)] - '0';
        if (level <= 0)
            continue;
        std::vector<int> tones;
        for (int p = style_.arpLow; p <= style_.arpLow + style_.arpSpan; ++p) {
            if (chordAt(bar).contains(p))
                tones.push_back(p);
        }
        const auto& shape = figures[figure];
        for (int s = 0; s < steps; ++s) {
            const bool onBeat = s % style_.arpStepsPerBeat == 0;
            // Quieter passages thin out: an occasional off-beat rest keeps the figure breathing.
            if (!onBeat && rng.chance(level >= 8 ? 0.06 : 0.18))
                continue;
            const auto index =
                static_cast<std::size_t>(shape[static_cast<std::size_t>(s) % shape.size()] + lift) %
                tones.size();
            const double velocity = level / 9.0 * (onBeat ? 0.95 : 0.72) * rng.range(0.85, 1.0);
            notes.push_back(Note{
                bar * barSeconds() + s * step + humanize(rng), style_.arpNoteBeats * beatSeconds(),
                static_cast<double>(tones[index]), velocity, rng.range(-0.45, 0.45)});
        }
    }
    return notes;
}

Motif Composer::inventMotif(Rng& rng) const {
    const auto& cells = style_.beatsPerBar == 4 ? kCells4 : kCells3;
    const auto& endings = style_.beatsPerBar == 4 ? kEndings4 : kEndings3;
    Motif motif;
    double beat = 0.0;
    for (int bar = 0; bar < kPhraseBars; ++bar) {
        const auto& pool = bar + 1 == kPhraseBars ? endings : cells;
        for (double value :
             pool[static_cast<std::size_t>(rng.below(static_cast<int>(pool.size())))]) {
            if (value > 0)
                motif.rhythm.emplace_back(beat, value);
            beat += std::abs(value);
        }
    }
    // Mostly steps, some skips, the odd leap: a singable line.
    for (std::size_t i = 0; i < motif.rhythm.size(); ++i) {
        const double r = rng.uniform();
        int move = r < 0.5 ? 1 : r < 0.75 ? 2 : r < 0.85 ? 0 : r < 0.95 ? 3 : 4;
        if (rng.chance(0.5))
            move = -move;
        motif.moves.push_back(i == 0 ? 0 : move);
    }
    return motif;
}

Motif Composer::answer(const Motif& question, Rng& rng) const {
    Motif reply = rng.chance(0.7) ? question : inventMotif(rng);
    reply.moves = question.moves;
    reply.moves.resize(reply.rhythm.size(), 1);
    // Same shape, a few moves turned around: an answer, not an echo.
    for (std::size_t i = 1; i < reply.moves.size(); ++i) {
        if (rng.chance(0.3))
            reply.moves[i] = -reply.moves[i];
    }
    return reply;
}

int Composer::realize(const Motif& motif, int firstBar, int startPitch, bool resolves, Rng& rng,
                      std::vector<Note>& out) const {
    const double beat = beatSeconds();
    const int centre = (style_.melodyLow + style_.melodyHigh) / 2;
    int pitch = startPitch;
    int firstPitch = startPitch;
    for (std::size_t i = 0; i < motif.rhythm.size(); ++i) {
        const auto [onset, duration] = motif.rhythm[i];
        const int bar = firstBar + static_cast<int>(onset / style_.beatsPerBar);
        const Chord& chord = chordAt(bar);
        const std::vector<int> scale = scaleForChord(style_.scale, chord);
        int move = motif.moves[i];
        // Drift back towards the middle of the range rather than wander off.
        if ((pitch > centre + 5 && move > 0) || (pitch < centre - 5 && move < 0)) {
            if (rng.chance(0.6))
                move = -move;
        }
        if (move != 0)
            pitch = stepInScale(pitch, move, scale);
        while (pitch > style_.melodyHigh)
            pitch = stepInScale(pitch, -1, scale);
        while (pitch < style_.melodyLow)
            pitch = stepInScale(pitch, 1, scale);

        const double inBar = std::fmod(onset, style_.beatsPerBar);
        const bool strong =
            inBar == 0.0 || (style_.beatsPerBar == 4 && inBar == 2.0) || duration >= 2.0;
        const bool last = i + 1 == motif.rhythm.size();
        if (last && resolves) {
            // The answer comes home: the nearest root or third of the chord under it.
            const auto pcs = chord.pitchClasses();
            const int third = pitchClass(chord.root + (chord.contains(chord.root + 3) ? 3 : 4));
            int best = pitch;
            for (int d = 0; d <= 6; ++d) {
                if (pitchClass(pitch - d) == pitchClass(chord.root) ||
                    pitchClass(pitch - d) == third) {
                    best = pitch - d;
                    break;
                }
                if (pitchClass(pitch + d) == pitchClass(chord.root) ||
                    pitchClass(pitch + d) == third) {
                    best = pitch + d;
                    break;
                }
            }
            pitch = best;
        } else if (strong || last) {
            pitch = nearestChordTone(pitch, chord);
        }
        if (i == 0)
            firstPitch = pitch;
        const double accent = strong ? 0.1 : 0.0;
        out.push_back(Note{(firstBar * style_.beatsPerBar + onset) * beat + humanize(rng),
                           duration * beat * 0.92, static_cast<double>(pitch),
                           rng.range(0.7, 0.82) + accent, rng.range(-0.15, 0.15)});
    }
    return firstPitch;
}

std::vector<Note> Composer::melody() const {
    std::vector<Note> notes;
    Rng rng(style_.seed * 31 + 4);
    const int centre = (style_.melodyLow + style_.melodyHigh) / 2;
    std::optional<std::pair<Motif, int>> theme;  // the first idea and its starting pitch
    for (int block = 0; block * kBlockBars < bars(); ++block) {
        const int firstBar = block * kBlockBars;
        if (style_.melodyBars[static_cast<std::size_t>(firstBar)] != '1')
            continue;
        Motif question;
        int start = 0;
        const bool themeReturns =
            theme && std::find(style_.themeBlocks.begin(), style_.themeBlocks.end(), block) !=
                         style_.themeBlocks.end();
        if (themeReturns) {
            question = theme->first;
            start = nearestChordTone(theme->second, chordAt(firstBar));
        } else {
            question = inventMotif(rng);
            start = nearestChordTone(centre + rng.below(7) - 3, chordAt(firstBar));
        }
        const int questionStart = realize(question, firstBar, start, false, rng, notes);
        if (!theme)
            theme = std::make_pair(question, questionStart);

        const int answerBar = firstBar + kPhraseBars;
        if (style_.melodyBars[static_cast<std::size_t>(answerBar)] != '1')
            continue;
        const Motif reply = answer(question, rng);
        const int answerStart = stepInScale(questionStart, rng.chance(0.5) ? 1 : -2,
                                            scaleForChord(style_.scale, chordAt(answerBar)));
        realize(reply, answerBar, answerStart, true, rng, notes);
    }
    return notes;
}

Chord chord(int root, std::vector<int> intervals) {
    return Chord{root, std::move(intervals)};
}

// Ends every note, release included, `quiet` seconds before the end of the loop; a note that
// would have to be cut to almost nothing is left out. The seam then falls in a breath where
// only echoes and reverb sound. A player that loops gaplessly hears those tails carry on;
// one that leaves a short gap at the seam (many do) drops out at a near-silent moment
// instead of in the middle of a note, which would click.
Part endBeforeSeam(Part part, double loopSeconds, double quiet) {
    constexpr double kShortest = 0.05;
    const double release = releaseSeconds(part.instrument);
    std::vector<Note> kept;
    for (Note note : part.notes) {
        const double latestOff = loopSeconds - quiet - release;
        if (note.start + kShortest > latestOff)
            continue;
        note.length = std::min(note.length, latestOff - note.start);
        kept.push_back(note);
    }
    part.notes = std::move(kept);
    return part;
}

}  // namespace

Arrangement composeMatchMusic() {
    constexpr int D = 2, F = 5, G = 7, A = 9, Bb = 10, C = 0;
    const Chord dm9 = chord(D, {0, 3, 7, 10, 14});
    const Chord bbMaj7 = chord(Bb, {0, 4, 7, 11});
    const Chord fMaj7 = chord(F, {0, 4, 7, 11});
    const Chord c6 = chord(C, {0, 4, 7, 9});
    const Chord gm9 = chord(G, {0, 3, 7, 10, 14});
    const Chord a7sus4 = chord(A, {0, 5, 7, 10});
    const Chord am7 = chord(A, {0, 3, 7, 10});
    const Chord asus4 = chord(A, {0, 5, 7});
    const Chord a7 = chord(A, {0, 4, 7, 10});

    Style style;
    style.seed = 0x51ED2701;
    style.bpm = 64.0;
    style.beatsPerBar = 4;
    style.arpStepsPerBeat = 4;
    style.arpNoteBeats = 0.5;
    style.scale = {2, 4, 5, 7, 9, 10, 0};  // D natural minor
    style.chords = {dm9,    bbMaj7, fMaj7, c6,  dm9, bbMaj7, gm9,   a7sus4,
                    bbMaj7, c6,     am7,   dm9, gm9, bbMaj7, asus4, a7};
    style.arpLevels = "5667777777777766";
    style.melodyBars = "0000111111111111";
    style.themeBlocks = {3};
    style.padLow = 53;
    style.padHigh = 74;
    style.bassLow = 38;
    style.arpLow = 62;
    style.arpSpan = 19;
    style.melodyLow = 67;
    style.melodyHigh = 84;

    const Composer composer(style);
    Arrangement a;
    a.loopSeconds = composer.loopSeconds();
    a.echoSeconds = composer.beatSeconds() * 0.75;  // a dotted eighth
    a.echoFeedback = 0.38;
    a.reverbDecay = 0.86;
    a.reverbDamping = 0.35;
    a.reverbReturn = 2.5;
    a.seed = style.seed;
    for (Part part : {
             Part{Instrument::Pad, 0.75, 0.5, 0.0, 0.3, composer.pads()},
             Part{Instrument::Bass, 1.0, 0.8, 0.0, 0.05, composer.bass()},
             Part{Instrument::Pluck, 0.8, 0.9, 0.35, 0.4, composer.arpeggio()},
             Part{Instrument::Lead, 1.0, 1.2, 0.3, 0.45, composer.melody()},
         }) {
        a.parts.push_back(endBeforeSeam(std::move(part), a.loopSeconds, kQuietBeforeSeam));
    }
    return a;
}

Arrangement composeOptionsMusic() {
    constexpr int G = 7, E = 4, C = 0, D = 2, A = 9, B = 11;
    const Chord gMaj7 = chord(G, {0, 4, 7, 11});
    const Chord em7 = chord(E, {0, 3, 7, 10});
    const Chord cMaj7 = chord(C, {0, 4, 7, 11});
    const Chord d = chord(D, {0, 4, 7});
    const Chord am7 = chord(A, {0, 3, 7, 10});
    const Chord bm7 = chord(B, {0, 3, 7, 10});
    const Chord d7sus4 = chord(D, {0, 5, 7, 10});
    const Chord d7 = chord(D, {0, 4, 7, 10});

    Style style;
    style.seed = 0x0B7105;
    style.bpm = 96.0;
    style.beatsPerBar = 3;
    style.arpStepsPerBeat = 2;
    style.arpNoteBeats = 0.9;
    style.scale = {7, 9, 11, 0, 2, 4, 6};  // G major
    style.chords = {gMaj7, em7, cMaj7, d,     gMaj7, em7,   am7, d7sus4, cMaj7,  d,     bm7,
                    em7,   am7, bm7,   cMaj7, d,     gMaj7, em7, cMaj7,  d,      gMaj7, em7,
                    am7,   d,   cMaj7, d,     bm7,   em7,   am7, d,      d7sus4, d7};
    style.arpLevels = "66777777777777777777777777777766";
    style.melodyBars = "00001111111111110000111111111111";
    style.themeBlocks = {5};
    style.padLow = 55;
    style.padHigh = 76;
    style.bassLow = 43;
    style.arpLow = 72;
    style.arpSpan = 19;
    style.melodyLow = 67;
    style.melodyHigh = 83;

    const Composer composer(style);
    Arrangement a;
    a.loopSeconds = composer.loopSeconds();
    a.echoSeconds = composer.beatSeconds();
    a.echoFeedback = 0.3;
    a.reverbDecay = 0.8;
    a.reverbDamping = 0.3;
    a.reverbReturn = 2.0;
    a.seed = style.seed;
    for (Part part : {
             Part{Instrument::Pad, 1.0, 0.35, 0.0, 0.3, composer.pads()},
             Part{Instrument::Bass, 1.2, 0.5, 0.0, 0.05, composer.bass()},
             Part{Instrument::Bell, 0.8, 0.5, 0.25, 0.3, composer.arpeggio()},
             Part{Instrument::Pluck, 1.2, 1.4, 0.2, 0.3, composer.melody()},
         }) {
        a.parts.push_back(endBeforeSeam(std::move(part), a.loopSeconds, kQuietBeforeSeam));
    }
    return a;
}

}  // namespace media
