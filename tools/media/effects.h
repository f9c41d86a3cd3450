// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "audio.h"
#include "synth.h"

namespace media {

struct StereoFrame {
    double left = 0.0;
    double right = 0.0;
};

// Ping-pong echo: each repeat crosses to the other side and loses some treble, so the echoes
// sit behind the dry sound instead of competing with it.
class PingPongDelay {
public:
    PingPongDelay(double delaySeconds, double feedback, double toneHz);
    // Returns only the echoes.
    StereoFrame process(StereoFrame input);

private:
    std::vector<double> left_, right_;
    std::size_t position_ = 0;
    double feedback_;
    OnePole toneLeft_, toneRight_;
};

// Small room reverb of parallel damped comb filters into series all-passes, with slightly
// different delay lengths per side for width.
class Reverb {
public:
    // decay in [0, 1): comb feedback; damping in [0, 1): treble loss per pass.
    Reverb(double decay, double damping);
    // Returns only the reverberated signal.
    StereoFrame process(StereoFrame input);

private:
    struct Comb {
        std::vector<double> buffer;
        std::size_t position = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> buffer;
        std::size_t position = 0;
    };
    static constexpr std::size_t kCombs = 8;
    static constexpr std::size_t kAllPasses = 4;

    double runSide(std::array<Comb, kCombs>& combs, std::array<AllPass, kAllPasses>& passes,
                   double input);

    std::array<Comb, kCombs> combsLeft_, combsRight_;
    std::array<AllPass, kAllPasses> passesLeft_, passesRight_;
    double feedback_;
    double damping_;
};

// Runs a stateful effect over a buffer that is meant to loop: the first pass only fills the
// effect's memory with the end of the loop, the second writes the output. The result is what
// the effect would produce in the middle of endless repetition, so echoes and reverb from the
// last bars ring on into the first bars and the seam carries no break.
template <class Effect>
Audio processLooped(Effect& effect, const Audio& stereoIn) {
    Audio out(2, stereoIn.frames());
    const auto& inL = stereoIn.channels[0];
    const auto& inR = stereoIn.channels[1];
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < stereoIn.frames(); ++i) {
            const StereoFrame wet = effect.process({inL[i], inR[i]});
            if (pass == 1) {
                out.channels[0][i] = static_cast<float>(wet.left);
                out.channels[1][i] = static_cast<float>(wet.right);
            }
        }
    }
    return out;
}

// Runs an effect once over a stereo buffer (for one-shot sounds, whose buffer already has room
// for the tail).
template <class Effect>
Audio processOnce(Effect& effect, const Audio& stereoIn) {
    Audio out(2, stereoIn.frames());
    for (std::size_t i = 0; i < stereoIn.frames(); ++i) {
        const StereoFrame wet = effect.process({stereoIn.channels[0][i], stereoIn.channels[1][i]});
        out.channels[0][i] = static_cast<float>(wet.left);
        out.channels[1][i] = static_cast<float>(wet.right);
    }
    return out;
}

// target += source * gain, channel by channel (both must have the same shape).
void mixInto(Audio& target, const Audio& source, double gain);

}  // namespace media
