// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "dsp_math.h"
#include "synth.h"

namespace media {

namespace {

// Synthesises single notes sample by sample and adds them to a stereo buffer. renderNote checks
// the buffer, builds a Writer for the note's start and pan, and passes both to the instrument's
// render function, which shapes oscillators with filters and an envelope and hands each sample to
// Writer::add. Samples are summed into what is already there, so notes can overlap. The random
// generator is shared between calls, so the order in which notes are rendered affects the result.
constexpr Envelope kPadEnvelope{0.9, 1.2, 0.85, 1.6};
constexpr Envelope kBassEnvelope{0.012, 0.5, 0.55, 0.22};
constexpr Envelope kPluckEnvelope{0.004, 0.32, 0.0, 0.15};
constexpr Envelope kLeadEnvelope{0.07, 0.6, 0.75, 0.35};
constexpr double kBellRelease = 0.25;

// Chime partials: near-harmonic, slightly stretched so the tone is glassy rather than organ-like.
struct Partial {
    // ratio multiplies the note's frequency, amplitude is the weight at full brightness, and decay
    // is the time in seconds in which the partial falls to 1/e, before shimmer.
    double ratio, amplitude, decay;
};
constexpr std::array<Partial, 5> kBellPartials{
    {{1.0, 1.0, 0.9}, {2.0, 0.42, 0.5}, {3.01, 0.2, 0.3}, {4.18, 0.1, 0.18}, {5.43, 0.05, 0.1}}};

// Filter cutoffs are recomputed only every few samples: the change is far slower than that.
constexpr std::size_t kControlInterval = 32;

// Turns a sample offset within a note into a buffer frame and applies the pan gains. Frame numbers
// are signed because a note may start before frame 0. The buffer must have at least one frame, or
// wrapping would divide by zero; renderNote checks this first.
class Writer {
public:
    Writer(Target target, const Note& note)
        : target_(target),
          frames_(static_cast<long long>(target.stereo.frames())),
          first_(std::llround(note.start * kSampleRate)) {
        // Equal-power panning keeps a note equally loud wherever it sits: the pan position
        // maps onto a quarter circle, an eighth of a turn each side of the centre.
        const double turns = (note.pan + 1.0) / 8.0;
        // Centre pan gives 1/8 turn, where sine and cosine are both about 0.707, so the factor
        // makes both gains 1. Pan +1 gives 1/4 turn: left 0, right about 1.414.
        gainLeft_ = cosineTurns(turns) * std::numbers::sqrt2;
        gainRight_ = sineTurns(turns) * std::numbers::sqrt2;
    }

    void add(std::size_t offset, double left, double right) {
        long long i = first_ + static_cast<long long>(offset);
        // With 1000 frames, a looping buffer puts frame 1005 at 5 and frame -3 at 997; the second
        // step is needed because the remainder keeps the minus sign. Without wrap, samples outside
        // the buffer are dropped.
        if (target_.wrap) {
            i %= frames_;
            if (i < 0)
                i += frames_;
        } else if (i < 0 || i >= frames_) {
            return;
        }
        const auto index = static_cast<std::size_t>(i);
        target_.stereo.channels[0][index] += static_cast<float>(left * gainLeft_);
        target_.stereo.channels[1][index] += static_cast<float>(right * gainRight_);
    }

private:
    // Holds a reference to the audio, so copying the target copies no samples and the buffer must
    // outlive the writer.
    Target target_;
    long long frames_;
    long long first_;
    double gainLeft_ = 1.0, gainRight_ = 1.0;
};

void renderPad(const Note& note, double brightness, Writer& out, Rng& rng) {
    const double hz = midiToHz(note.pitch);
    std::array<Phase, 3> saws;
    // Braced initialisers run left to right, so the draws have a fixed order. Adding or moving one
    // changes this note and later ones that use the same generator.
    const std::array<double, 3> cents{-9.0 + rng.range(-2, 2), 0.0, 8.0 + rng.range(-2, 2)};
    for (std::size_t i = 0; i < saws.size(); ++i) {
        saws[i].value = rng.uniform();
        // 1200 cents make an octave: -9 cents at 440 Hz gives about 437.7 Hz.
        saws[i].setFrequency(hz * portableExp2(cents[i] / 1200.0));
    }
    const double lfoPhase = rng.uniform();
    StateVariableFilter left, right;
    const double baseCutoff = brightness * (500.0 + 1.6 * hz);
    const std::size_t n = secondsToFrames(kPadEnvelope.length(note.length));
    EnvelopeRunner envelope(kPadEnvelope, note.length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double env = envelope.next();
        // Also true for the first sample, so the filters are set before they are used.
        if (i % kControlInterval == 0) {
            // The cutoff opens with the swell and drifts slowly: the pad breathes.
            const double drift = 1.0 + 0.22 * sine(0.13 * t + lfoPhase);
            const double cutoff = baseCutoff * (0.6 + 0.4 * env) * drift;
            left.set(cutoff, 0.8);
            right.set(cutoff, 0.8);
        }
        const double a = softSaw(saws[0].value, saws[0].increment);
        const double b = softSaw(saws[1].value, saws[1].increment);
        const double c = softSaw(saws[2].value, saws[2].increment);
        for (Phase& p : saws)
            p.advance();
        const double gain = env * note.velocity * 0.3;
        // The flat saw goes left, the sharp one right and the middle one to both, which gives the
        // pad its width. Each side needs its own filter because a filter carries state from sample
        // to sample.
        out.add(i, left.lowPass(a + 0.6 * b) * gain, right.lowPass(c + 0.6 * b) * gain);
    }
}

// Draws nothing from the generator, so adding a bass note leaves the random choices of other notes
// alone.
void renderBass(const Note& note, double brightness, Writer& out) {
    Phase phase;  // starts at a zero crossing, so the attack cannot thump
    phase.setFrequency(midiToHz(note.pitch));
    OnePole tone;
    tone.set(900.0 * brightness);
    const std::size_t n = secondsToFrames(kBassEnvelope.length(note.length));
    EnvelopeRunner envelope(kBassEnvelope, note.length);
    for (std::size_t i = 0; i < n; ++i) {
        const double p = phase.advance();
        const double raw = sine(p) + 0.3 * sine(2.0 * p) + 0.12 * triangle(p);
        const double s = tone.process(raw) * envelope.next() * note.velocity * 0.5;
        out.add(i, s, s);
    }
}

void renderPluck(const Note& note, double brightness, Writer& out, Rng& rng) {
    const double hz = midiToHz(note.pitch);
    Phase saw, tri;
    saw.value = rng.uniform();
    saw.setFrequency(hz * portableExp2(rng.range(-3, 3) / 1200.0));
    tri.setFrequency(hz);
    StateVariableFilter filter;
    const std::size_t n = secondsToFrames(kPluckEnvelope.length(note.length));
    EnvelopeRunner envelope(kPluckEnvelope, note.length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (i % kControlInterval == 0) {
            // The cutoff follows the pitch, so high and low notes open alike. At 440 Hz and
            // brightness 1 it starts at 3256 Hz, is near 1587 Hz after 0.07 s and settles towards
            // 616 Hz.
            const double cutoff = brightness * hz * (1.4 + 6.0 * portableExp(-t / 0.07));
            filter.set(cutoff, 0.9);
        }
        const double raw = 0.6 * softSaw(saw.value, saw.increment) + 0.7 * triangle(tri.value);
        saw.advance();
        tri.advance();
        const double s = filter.lowPass(raw) * envelope.next() * note.velocity * 0.45;
        out.add(i, s, s);
    }
}

void renderBell(const Note& note, double brightness, Writer& out, Rng& rng) {
    const double hz = midiToHz(note.pitch);
    // One factor for all partials, so their decay times keep their proportions.
    const double shimmer = rng.range(0.9, 1.1);
    std::array<Phase, kBellPartials.size()> phases;
    std::array<double, kBellPartials.size()> weights{};
    std::array<double, kBellPartials.size()> fall{};  // per-sample decay factor
    for (std::size_t k = 0; k < phases.size(); ++k) {
        const double partialHz = hz * kBellPartials[k].ratio;
        phases[k].setFrequency(partialHz);
        // Upper partials fade with lower brightness, and vanish well below Nyquist.
        double tilt = 1.0;
        // Gives brightness to the power k: at 0.5 the third partial is scaled by 0.25, while the
        // fundamental is never touched.
        for (std::size_t j = 0; j < k; ++j)
            tilt *= brightness;
        weights[k] = partialHz < 0.4 * kSampleRate ? kBellPartials[k].amplitude * tilt : 0.0;
        // A constant factor per sample gives the exponential decay without calling the exponential
        // inside the sample loop.
        fall[k] = portableExp(-1.0 / (kBellPartials[k].decay * shimmer * kSampleRate));
    }
    // Each partial decays exponentially from the strike; a short raised-cosine attack and a
    // cubic release after note-off frame the whole note.
    EnvelopeRunner frame(Envelope{0.003, 1.0, 1.0, kBellRelease}, note.length);
    // Uses the same release as the envelope above, so the loop runs until that release is over.
    const std::size_t n = secondsToFrames(note.length + kBellRelease);
    std::array<double, kBellPartials.size()> level;
    level.fill(1.0);
    for (std::size_t i = 0; i < n; ++i) {
        double s = 0.0;
        for (std::size_t k = 0; k < phases.size(); ++k) {
            const double p = phases[k].advance();
            if (weights[k] == 0.0)
                continue;
            s += sine(p) * weights[k] * level[k];
            level[k] *= fall[k];
        }
        s *= frame.next() * note.velocity * 0.35;
        out.add(i, s, s);
    }
}

void renderLead(const Note& note, double brightness, Writer& out, Rng& rng) {
    const double hz = midiToHz(note.pitch);
    Phase phase;
    const double vibratoPhase = rng.uniform();
    OnePole tone;
    tone.set(2400.0 * brightness);
    const std::size_t n = secondsToFrames(kLeadEnvelope.length(note.length));
    EnvelopeRunner envelope(kLeadEnvelope, note.length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Vibrato only once the note has settled, as a singer would.
        const double depth = 12.0 * std::clamp((t - 0.25) / 0.4, 0.0, 1.0);
        const double cents = depth * sine(5.1 * t + vibratoPhase);
        phase.increment = hz * (1.0 + cents * (std::numbers::ln2 / 1200.0)) / kSampleRate;
        const double p = phase.advance();
        const double raw = sine(p) + 0.28 * triangle(p) + 0.06 * softSaw(p, phase.increment);
        const double s = tone.process(raw) * envelope.next() * note.velocity * 0.3;
        out.add(i, s, s);
    }
}

}  // namespace

double releaseSeconds(Instrument instrument) {
    switch (instrument) {
        case Instrument::Pad:
            return kPadEnvelope.release;
        case Instrument::Bass:
            return kBassEnvelope.release;
        case Instrument::Pluck:
            return kPluckEnvelope.release;
        case Instrument::Bell:
            return kBellRelease;
        case Instrument::Lead:
            return kLeadEnvelope.release;
    }
    // Reached only by a value outside the enumeration.
    return 0.0;
}

void renderNote(Instrument instrument, const Note& note, double brightness, Target target,
                Rng& rng) {
    // The writer uses channels 0 and 1 and divides by the frame count when wrapping. Leaving here
    // also draws nothing from the generator.
    if (target.stereo.channelCount() != 2 || target.stereo.frames() == 0)
        return;
    Writer out(target, note);
    switch (instrument) {
        case Instrument::Pad:
            renderPad(note, brightness, out, rng);
            break;
        case Instrument::Bass:
            renderBass(note, brightness, out);
            break;
        case Instrument::Pluck:
            renderPluck(note, brightness, out, rng);
            break;
        case Instrument::Bell:
            renderBell(note, brightness, out, rng);
            break;
        case Instrument::Lead:
            renderLead(note, brightness, out, rng);
            break;
    }
}

}  // namespace media
