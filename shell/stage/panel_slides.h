// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/stage/stage_layout.h"

namespace shell {

// Where the sliding controls of the main screen stand, in layout pixels.
struct SlidePositions {
    int statusPanelLeft = layout::kOffStage;
    int mediaPanelLeft = layout::kOffStage;  // the multimedia panel
    int abortTop = layout::kAbortTop;        // the Abort button
    int startLeft = layout::kButtonLeft;     // the Start button
    int optionsPanelLeft = layout::kOptionsPanelLaidOut;
    bool operator==(const SlidePositions&) const = default;
};

// What the slides follow. A panel is open while it is enabled.
struct SlideConditions {
    bool matchRunning = false;
    bool mediaPanelOpen = false;
    bool optionsPanelOpen = false;
    bool animatedWindows = false;
};

// One tick of the panels' movement. With animated windows each
// control moves one step towards its place (from its usual place every slide
// ends exactly where the jump would put it); without, it jumps there, and the
// Abort button does not move at all.
void slidePanels(SlidePositions& p, const SlideConditions& c);

}  // namespace shell
