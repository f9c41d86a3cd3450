// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/panel_slides.h"

namespace shell {

using namespace layout;

// Tests each control by itself, and the two directions of a control can never both apply in one
// tick. From 800 the status panel reaches 605 in 13 steps of 15: at 620 it is still beyond the
// stop of 610, at 605 no longer.
void slidePanels(SlidePositions& p, const SlideConditions& c) {
    const bool step = c.animatedWindows;
    if (c.matchRunning && p.statusPanelLeft > kSidePanelStop) {
        p.statusPanelLeft = step ? p.statusPanelLeft - 15 : kSidePanelRest;
    }
    if (!c.matchRunning && p.statusPanelLeft < kOffStage) {
        p.statusPanelLeft = step ? p.statusPanelLeft + 15 : kOffStage;
    }
    if (c.mediaPanelOpen && p.mediaPanelLeft > kSidePanelStop) {
        p.mediaPanelLeft = step ? p.mediaPanelLeft - 15 : kSidePanelRest;
    }
    if (!c.mediaPanelOpen && p.mediaPanelLeft < kOffStage) {
        p.mediaPanelLeft = step ? p.mediaPanelLeft + 15 : kOffStage;
    }
    // Abort climbs from 24 to -48 in 8 ticks; being 43 high, it is then wholly above the stage.
    if (c.mediaPanelOpen && p.abortTop > -45 && step) {
        p.abortTop -= 9;
    }
    if (c.optionsPanelOpen && p.startLeft < kOffStage) {
        p.startLeft = step ? p.startLeft + 12 : kStartAway;
    }
    // The stop lies between 657 and 645, the last two places on the way back from 801, so the
    // final step lands on kButtonLeft.
    if (!c.optionsPanelOpen && p.startLeft > kStartReturnStop) {
        p.startLeft = step ? p.startLeft - 12 : kButtonLeft;
    }
    if (c.optionsPanelOpen && p.optionsPanelLeft > kOptionsPanelStop) {
        p.optionsPanelLeft = step ? p.optionsPanelLeft - 14 : kOptionsPanelRest;
    }
    if (!c.optionsPanelOpen && p.optionsPanelLeft < kOffStage) {
        p.optionsPanelLeft = step ? p.optionsPanelLeft + 14 : kOffStage;
    }
}

}  // namespace shell
