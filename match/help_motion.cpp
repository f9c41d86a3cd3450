// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/help_motion.h"

#include <cstdint>
#include <cstdlib>

namespace match {

namespace {

constexpr int kSlideStep = 30;
// Sliding in stops at the first position not above this; from 800 in steps
// of 30 that is 140 after 22 events.
constexpr int kSlideInStop = 160;

constexpr int kTitleStep = 5;
// The title turns once past these, so from 160 it swings over 105 ... 225.
constexpr int kTitleTurnLeft = 220;
constexpr int kTitleTurnRight = 110;
// The title's grey is lightest at the ends of its swing, darkest at 170.
constexpr int kTitleMiddle = 170;
constexpr int kTitleDarkest = 75;

// One channel of a heading colour: 90 ... 189, bright but never white.
std::uint8_t headingChannel(Random& random) {
    return static_cast<std::uint8_t>(90 + random(100));
}

}  // namespace

void openHelp(HelpMotion& motion, bool animatedWindows) {
    motion.left = animatedWindows ? HelpMotion::kOffStage : HelpMotion::kInPlace;
    motion.shown = true;
}

HelpStep helpTimerStep(HelpMotion& motion, bool animatedWindows, Random& random) {
    HelpStep step;
    if (motion.left > kSlideInStop && motion.shown && !motion.helpClosing) {
        motion.left = animatedWindows ? motion.left - kSlideStep : HelpMotion::kInPlace;
    }
    if (motion.left < HelpMotion::kOffStage && motion.shown && motion.helpClosing) {
        motion.left = animatedWindows ? motion.left + kSlideStep : HelpMotion::kOffStage;
    }

    // Each colour draws blue first, then green, then red.
    for (render::Rgb& colour : step.headings) {
        colour.b = headingChannel(random);
        colour.g = headingChannel(random);
        colour.r = headingChannel(random);
    }

    const auto grey =
        static_cast<std::uint8_t>(std::abs(kTitleMiddle - motion.titleLeft) + kTitleDarkest);
    step.title = {grey, grey, grey};

    if (motion.titleLeft > kTitleTurnLeft) {
        motion.titleMovingLeft = true;
    }
    if (motion.titleLeft < kTitleTurnRight) {
        motion.titleMovingLeft = false;
    }
    motion.titleLeft += motion.titleMovingLeft ? -kTitleStep : kTitleStep;

    if (motion.helpClosing && motion.left >= HelpMotion::kOffStage) {
        motion.shown = false;
        motion.helpClosing = false;
        step.closed = true;
    }
    return step;
}

}  // namespace match
