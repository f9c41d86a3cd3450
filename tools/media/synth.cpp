// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio.h"
#include "dsp_math.h"

namespace media {

namespace {
// Sound-generating arithmetic that runs one sample at a time. A note number becomes a frequency,
// Phase turns that into a step per sample, and the waveform functions map the resulting phase to a
// level. Envelopes shape loudness over time, and the filters shape tone. The waveform functions
// keep no state, while EnvelopeRunner and both filters carry theirs from sample to sample, so each
// voice or channel needs its own instance.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

double midiToHz(double midiNote) {
    return 440.0 * portableExp2((midiNote - 69.0) / 12.0);
}

void Phase::setFrequency(double hz) {
    // Leaves the phase value alone, so pitch can change mid-note without a jump. advance() wraps
    // only once, so hz must stay between 0 and kSampleRate.
    increment = hz / kSampleRate;
}

double sine(double phase) {
    return sineTurns(phase);
}

double triangle(double phase) {
    // Starts at zero and rises, like the sine, so both can share a phase.
    const double p = phase + 0.25 - std::floor(phase + 0.25);
    return 4.0 * std::abs(p - 0.5) - 1.0;
}

double softSaw(double phase, double increment) {
    double value = 2.0 * phase - 1.0;
    // polyBLEP: replace the ideal step at the wrap by a two-sample polynomial.
    if (phase < increment) {
        // At phase 0 the correction adds 1 to -1, and just before the wrap it takes 1 from 1, so
        // both sides meet at 0. A zero increment enters neither branch, so nothing divides by it.
        const double t = phase / increment;
        value -= t + t - t * t - 1.0;
    } else if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        value -= t * t + t + t + 1.0;
    }
    return value;
}

double Envelope::beforeRelease(double t) const {
    // With a zero attack this still makes the first sample silent.
    if (t <= 0.0)
        return 0.0;
    if (t < attack)
        return 0.5 - 0.5 * cosineTurns(0.5 * t / attack);
    const double sinceAttack = t - attack;
    return sustain + (1.0 - sustain) * portableExp(-sinceAttack / std::max(decay, 1e-6));
}

double Envelope::at(double t, double held) const {
    if (t < held)
        return beforeRelease(t);
    const double x = (t - held) / std::max(release, 1e-6);
    if (x >= 1.0)
        return 0.0;
    // Cubic fall from the level at note-off: slope zero when it reaches silence.
    const double fall = (1.0 - x) * (1.0 - x) * (1.0 - x);
    // Scaling from the level at note-off keeps a note released mid-attack continuous. Halfway
    // through the release, an eighth of that level is left.
    return beforeRelease(held) * fall;
}

EnvelopeRunner::EnvelopeRunner(const Envelope& envelope, double held)
    : envelope_(envelope),
      held_(held),
      decayFactor_(portableExp(-1.0 / (std::max(envelope.decay, 1e-6) * kSampleRate))),
      releaseFrom_(envelope.beforeRelease(held)) {}

double EnvelopeRunner::next() {
    const double t = static_cast<double>(index_++) / kSampleRate;
    // Tested before attack and decay, because the note may be released before either has finished.
    if (t >= held_) {
        const double x = (t - held_) / std::max(envelope_.release, 1e-6);
        if (x >= 1.0)
            return 0.0;
        return releaseFrom_ * (1.0 - x) * (1.0 - x) * (1.0 - x);
    }
    if (t <= 0.0 || t < envelope_.attack)
        return envelope_.beforeRelease(t);
    // The attack seldom ends exactly on a sample, so the product is seeded with the exact value at
    // the first sample past it.
    if (!decayStarted_) {
        decay_ = portableExp(-(t - envelope_.attack) / std::max(envelope_.decay, 1e-6));
        decayStarted_ = true;
    }
    const double level = envelope_.sustain + (1.0 - envelope_.sustain) * decay_;
    decay_ *= decayFactor_;
    return level;
}

void StateVariableFilter::set(double cutoffHz, double resonance) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it.
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    const double halfTurns = 0.5 * fc / kSampleRate;
    const double g = sineTurns(halfTurns) / cosineTurns(halfTurns);  // tan(pi fc / fs)
    k_ = 1.0 / std::max(resonance, 0.3);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Outputs StateVariableFilter::process(double input) {
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both integrator states are updated only after v1 and v2 have been computed from the old
    // ones.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, input - k_ * v1 - v2};
}

void OnePole::set(double cutoffHz) {
    // A cutoff of 0 gives coefficient 0, which freezes the output; higher cutoffs bring it towards
    // 1, where input passes unchanged.
    coefficient_ = 1.0 - portableExp(-kTwoPi * cutoffHz / kSampleRate);
}

}  // namespace media
