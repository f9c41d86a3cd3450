// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace media {

double midiToHz(double midiNote);

// Oscillator phase in cycles, kept in [0, 1).
struct Phase {
    double value = 0.0;
    double increment = 0.0;

    void setFrequency(double hz);
    // Returns the current phase, then moves on by one sample.
    double advance() {
        const double current = value;
        value += increment;
        if (value >= 1.0)
            value -= 1.0;
        return current;
    }
};

double sine(double phase);
// Plain triangle; its harmonics fall off fast enough that aliasing stays inaudible for our notes.
double triangle(double phase);
// Sawtooth with a polyBLEP correction at the wrap: the raw material of the soft pads and plucks.
double softSaw(double phase, double increment);

// ADSR envelope evaluated as a pure function of time, so a note can be rendered anywhere in a
// buffer without carrying state. Attack and release use smooth curves with zero slope at the
// ends, which is what keeps note starts and stops free of clicks.
struct Envelope {
    double attack = 0.01;  // seconds to full level
    double decay = 0.2;    // time constant of the fall towards sustain
    double sustain = 0.7;  // level held after the decay
    double release = 0.3;  // seconds from note-off to silence

    // Level at time t after note-on for a note held for `held` seconds.
    double at(double t, double held) const;
    double length(double held) const { return held + release; }
    // Level before note-off, as if the note were held forever.
    double beforeRelease(double t) const;
};

// Steps through an envelope one sample at a time, giving the same levels as Envelope::at but
// with the decay done as a running product: the exponential per sample dominated synthesis.
class EnvelopeRunner {
public:
    EnvelopeRunner(const Envelope& envelope, double held);
    // Level at the current sample; then moves on by one sample.
    double next();

private:
    Envelope envelope_;
    double held_;
    std::size_t index_ = 0;
    double decay_ = 0.0;        // e^(-(t - attack) / decay) at the current sample
    double decayFactor_ = 1.0;  // its ratio from one sample to the next
    bool decayStarted_ = false;
    double releaseFrom_;  // level at note-off
};

// Two-pole state-variable filter (trapezoidal form): stable while its cutoff moves, which the
// pads and plucks do all the time.
class StateVariableFilter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    void set(double cutoffHz, double resonance);
    Outputs process(double input);
    double lowPass(double input) { return process(input).low; }

private:
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.4;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole low-pass: used where a gentle 6 dB/octave roll-off is all that is needed.
class OnePole {
public:
    void set(double cutoffHz);
    double process(double input) {
        state_ += coefficient_ * (input - state_);
        return state_;
    }

private:
    double coefficient_ = 1.0;
    double state_ = 0.0;
};

}  // namespace media
