// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_effects.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "dsp_math.h"
#include "effects.h"
#include "instruments.h"
#include "rng.h"
#include "synth.h"

namespace media {

namespace {

// One-shot sounds peak a little lower than the music, and all at the same level, so none
// jumps out when they follow each other.
constexpr double kPeakDb = -4.0;
constexpr double kFadeIn = 0.002;

struct Layer {
    Instrument instrument;
    double brightness;
    Note note;
};

// Renders the layers into a buffer of `seconds`, adds a small room, fades and levels it.
Audio finish(const std::vector<Layer>& layers, double seconds, double roomSend, double fadeOut,
             std::uint64_t seed, Audio extra = {}) {
    Audio dry(2, secondsToFrames(seconds));
    Rng rng(seed);
    for (const Layer& layer : layers) {
        renderNote(layer.instrument, layer.note, layer.brightness, Target{dry, false}, rng);
    }
    if (extra.frames() == dry.frames())
        mixInto(dry, extra, 1.0);
    Audio out = dry;
    if (roomSend > 0.0) {
        Reverb room(0.72, 0.35);
        mixInto(out, processOnce(room, dry), roomSend);
    }
    applyFades(out, kFadeIn, fadeOut);
    normalizePeak(out, kPeakDb);
    return out;
}

// Soft breath of band-passed noise whose centre glides down from `fromHz` by `octaves`.
Audio swoosh(double seconds, double fromHz, double octaves, double level, std::uint64_t seed) {
    Audio out(2, secondsToFrames(seconds));
    Rng rng(seed);
    StateVariableFilter left, right;
    // Pink-ish rather than white: the hiss of white noise is anything but gentle.
    OnePole darkLeft, darkRight;
    darkLeft.set(1500.0);
    darkRight.set(1500.0);
    const std::size_t n = out.frames();
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        if (i % 32 == 0) {
            const double hz = fromHz * portableExp2(-octaves * x);
            left.set(hz, 2.5);
            right.set(hz * 1.07, 2.5);
        }
        // Hann-shaped swell: rises from and returns to silence.
        const double rise = sineTurns(0.5 * x);
        const double env = rise * rise * level;
        const double noiseLeft = darkLeft.process(rng.range(-1, 1));
        const double noiseRight = darkRight.process(rng.range(-1, 1));
        out.channels[0][i] = static_cast<float>(left.process(noiseLeft).band * env);
        out.channels[1][i] = static_cast<float>(right.process(noiseRight).band * env);
    }
    return out;
}

Audio chime() {
    return finish({{Instrument::Bell, 0.9, Note{0.0, 0.12, 88, 0.9, -0.1}},
                   {Instrument::Bell, 0.7, Note{0.012, 0.1, 95, 0.4, 0.2}}},
                  0.42, 0.25, 0.06, 101);
}

Audio risingBlip() {
    return finish({{Instrument::Pluck, 0.8, Note{0.0, 0.05, 84, 0.8, -0.15}},
                   {Instrument::Pluck, 0.8, Note{0.06, 0.07, 91, 0.9, 0.15}},
                   {Instrument::Bell, 0.6, Note{0.06, 0.06, 91, 0.35, 0.0}}},
                  0.28, 0.15, 0.04, 102);
}

Audio droplet() {
    // A sine whose pitch falls quickly: the "bloop" of a drop, kept short and round.
    Audio out(2, secondsToFrames(0.22));
    Phase phase;
    EnvelopeRunner env(Envelope{0.004, 0.05, 0.0, 0.1}, 0.06);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase.setFrequency(700.0 + 650.0 * portableExp(-t / 0.03));
        const double s = sine(phase.advance()) * env.next();
        out.channels[0][i] = static_cast<float>(s);
        out.channels[1][i] = static_cast<float>(s);
    }
    return finish({}, 0.22, 0.2, 0.04, 103, out);
}

Audio fallingAlert() {
    return finish({{Instrument::Pluck, 0.8, Note{0.0, 0.16, 79, 0.9, 0.0}},
                   {Instrument::Bell, 0.8, Note{0.0, 0.16, 79, 0.5, 0.0}},
                   {Instrument::Pluck, 0.8, Note{0.22, 0.26, 74, 0.9, 0.0}},
                   {Instrument::Bell, 0.8, Note{0.22, 0.26, 74, 0.5, 0.0}}},
                  0.72, 0.2, 0.08, 104);
}

Audio pauseNotes() {
    return finish({{Instrument::Bell, 0.5, Note{0.04, 0.2, 76, 0.8, -0.2}},
                   {Instrument::Bell, 0.5, Note{0.26, 0.3, 71, 0.75, 0.2}}},
                  0.85, 0.35, 0.12, 105, swoosh(0.85, 2400.0, 2.25, 0.12, 7));
}

Audio fanfare() {
    std::vector<Layer> layers;
    const double pitches[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.1 * i;
        const double pan = -0.45 + 0.3 * i;
        // Each note rings on under the next: the arpeggio turns into the final chord.
        const double held = 0.75 - start;
        layers.push_back({Instrument::Pluck, 0.9, Note{start, held, pitches[i], 0.85, pan}});
        layers.push_back({Instrument::Bell, 0.8, Note{start, held, pitches[i] + 12, 0.35, pan}});
    }
    layers.push_back({Instrument::Bass, 1.0, Note{0.3, 0.55, 48, 0.6, 0.0}});
    return finish(layers, 1.15, 0.3, 0.2, 106);
}

}  // namespace

std::vector<SoundEffect> makeSoundEffects() {
    return {{"1.wav", chime()},          {"11.wav", risingBlip()}, {"2.wav", droplet()},
            {"111.wav", fallingAlert()}, {"3.wav", pauseNotes()},  {"4.wav", fanfare()}};
}

}  // namespace media
