// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "match/random.h"
#include "render/rgb.h"

namespace match {

// Where the help screen stands and what it is doing, in the stage's 800 x 600
// coordinates. The help screen's window only shows this; the rules of its
// 100 ms timer work on it alone, so they can be followed event by event
// without a window.
struct HelpMotion {
    static constexpr int kOffStage = 800;  // left edge while hidden or leaving
    static constexpr int kInPlace = 140;   // left edge once in
    static constexpr int kTop = 59;
    static constexpr int kTitleTop = 16;

    int left = kOffStage;
    int titleLeft = 160;  // the swinging title
    bool shown = false;
    bool helpClosing = false;     // set: slide out and close
    bool titleMovingLeft = true;  // set: the title moves left at the next event
};

// What one timer event asks the window to show.
struct HelpStep {
    std::array<render::Rgb, 3> headings;  // about the game, this version, its makers
    render::Rgb title;                    // the title's grey
    bool closed = false;                  // hide the screen and give the stage back
};

// Opening: the screen appears at the right edge of the stage and
// slides in from there, or stands in place at once without animated windows.
void openHelp(HelpMotion& motion, bool animatedWindows);

// The help screen's 100 ms timer event. Does nothing to a hidden screen's
// place, so the window may run its timer only while the screen shows. Slides in
// or out by 30 pixels, draws the three heading colours from the game's one
// generator, shades and swings the title, and closes once the screen is back
// at the right edge after a close request.
HelpStep helpTimerStep(HelpMotion& motion, bool animatedWindows, Random& random);

}  // namespace match
