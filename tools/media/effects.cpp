// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "effects.h"

#include <algorithm>
#include <stdexcept>

namespace media {

// Stereo echo and reverb computed frame by frame on circular buffers, plus a mixer for adding
// their output to another buffer. Both effects carry delay lines and filter state from call to
// call, so frames must arrive in playing order and a second run begins with the tail of the first.
// Delay lines hold at least one frame, because positions wrap by modulo of their size.
PingPongDelay::PingPongDelay(double delaySeconds, double feedback, double toneHz)
    : left_(std::max<std::size_t>(1, secondsToFrames(delaySeconds)), 0.0),
      right_(left_.size(), 0.0),
      feedback_(feedback) {
    toneLeft_.set(toneHz);
    toneRight_.set(toneHz);
}

StereoFrame PingPongDelay::process(StereoFrame input) {
    // Both slots are read before either is overwritten, since each side needs the other's old
    // value. Ignoring the tone filters, a left impulse of 1.0 with feedback 0.5 returns as 0.7
    // left, 0.35 right, then 0.175 left.
    const double echoLeft = left_[position_];
    const double echoRight = right_[position_];
    // The input enters mostly on the left; each side feeds the other, hence the ping-pong.
    left_[position_] =
        toneLeft_.process(0.7 * input.left + 0.3 * input.right + feedback_ * echoRight);
    right_[position_] = toneRight_.process(feedback_ * echoLeft);
    position_ = (position_ + 1) % left_.size();
    return {echoLeft, echoRight};
}

namespace {
// Mutually prime-ish lengths (in samples at 44.1 kHz) so the combs do not ring together.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356,
                                                     1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr double kInputGain = 0.015;
constexpr double kAllPassFeedback = 0.5;
}  // namespace

Reverb::Reverb(double decay, double damping) : feedback_(decay), damping_(damping) {
    // At a decay of 1 or more, low frequencies would circulate in the combs without dying away.
    if (decay < 0.0 || decay >= 1.0 || damping < 0.0 || damping >= 1.0) {
        throw std::invalid_argument("reverb decay and damping must lie in [0, 1)");
    }
    for (std::size_t i = 0; i < kCombs; ++i) {
        combsLeft_[i].buffer.assign(kCombLengths[i], 0.0);
        combsRight_[i].buffer.assign(kCombLengths[i] + kStereoSpread, 0.0);
    }
    for (std::size_t i = 0; i < kAllPasses; ++i) {
        passesLeft_[i].buffer.assign(kAllPassLengths[i], 0.0);
        passesRight_[i].buffer.assign(kAllPassLengths[i] + kStereoSpread, 0.0);
    }
}

double Reverb::runSide(std::array<Comb, kCombs>& combs, std::array<AllPass, kAllPasses>& passes,
                       double input) {
    double sum = 0.0;
    for (Comb& c : combs) {
        const double out = c.buffer[c.position];
        // The two weights sum to 1, so damping dulls the treble while steady levels pass
        // unchanged. With damping 0.35 and decay 0.86, a first output of 1.0 stores 0.65 and feeds
        // back 0.559.
        c.store = out * (1.0 - damping_) + c.store * damping_;
        c.buffer[c.position] = input + c.store * feedback_;
        c.position = (c.position + 1) % c.buffer.size();
        sum += out;
    }
    for (AllPass& a : passes) {
        const double delayed = a.buffer[a.position];
        // The buffer must be written while sum still holds this stage's input; the subtraction
        // below replaces it with the input for the next stage.
        a.buffer[a.position] = sum + delayed * kAllPassFeedback;
        a.position = (a.position + 1) % a.buffer.size();
        sum = delayed - sum;
    }
    return sum;
}

StereoFrame Reverb::process(StereoFrame input) {
    const double mono = (input.left + input.right) * kInputGain;
    return {runSide(combsLeft_, passesLeft_, mono), runSide(combsRight_, passesRight_, mono)};
}

void mixInto(Audio& target, const Audio& source, double gain) {
    if (target.channelCount() != source.channelCount() || target.frames() != source.frames()) {
        throw std::invalid_argument("mixInto: buffers differ in shape");
    }
    const auto g = static_cast<float>(gain);
    for (std::size_t c = 0; c < target.channels.size(); ++c) {
        auto& t = target.channels[c];
        const auto& s = source.channels[c];
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] += s[i] * g;
    }
}

}  // namespace media
