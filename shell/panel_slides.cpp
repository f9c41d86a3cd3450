/*
 * Works out one step of the sliding controls on plain numbers, each towards the place its
 * condition asks for; with animation off, the panels and the start button jump there at once.
 */
#include "shell/panel_slides.h"

namespace shell {

void slidePanels(SlidePositions& p, const SlideConditions& c) {
    const bool step = c.animatedWindows;
    if (c.matchRunning && p.statusPanelLeft > 610) {
        // Thirteen steps of 15 take 800 to 605, the same place the jump goes, so both ways of
        // moving agree.
        p.statusPanelLeft = step ? p.statusPanelLeft - 15 : 605;
    }
    if (!c.matchRunning && p.statusPanelLeft < 800) {
        p.statusPanelLeft = step ? p.statusPanelLeft + 15 : 800;
    }
    if (c.mediaPanelOpen && p.mediaPanelLeft > 610) {
        p.mediaPanelLeft = step ? p.mediaPanelLeft - 15 : 605;
    }
    if (!c.mediaPanelOpen && p.mediaPanelLeft < 800) {
        p.mediaPanelLeft = step ? p.mediaPanelLeft + 15 : 800;
    }
    // Runs only with animation: from 24, eight steps of 9 bring the top to -48, which puts the
    // 43-pixel button above the stage.
    if (c.mediaPanelOpen && p.abortTop > -45 && step) {
        p.abortTop -= 9;
    }
    if (c.optionsPanelOpen && p.startLeft < 800) {
        p.startLeft = step ? p.startLeft + 12 : 801;
    }
    if (!c.optionsPanelOpen && p.startLeft > 654) {
        p.startLeft = step ? p.startLeft - 12 : 645;
    }
    if (c.optionsPanelOpen && p.optionsPanelLeft > 622) {
        p.optionsPanelLeft = step ? p.optionsPanelLeft - 14 : 618;
    }
    if (!c.optionsPanelOpen && p.optionsPanelLeft < 800) {
        p.optionsPanelLeft = step ? p.optionsPanelLeft + 14 : 800;
    }
}

}  // namespace shell
