// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/hover.h"

#include <climits>

#include "shell/stage/main_stage.h"
#include "shell/stage/stage_layout.h"
#include "shell/widgets/picture.h"

namespace shell {

// Moves four buttons between a rest and a hover place. Each button's mouseMoved signal leads to
// moveOver, and backgroundMoved sends the buttons back; both test the enabled flag and the left
// edge first. The connections hold this object's address and the screen is kept by reference, so
// neither may go away while the buttons still send signals.
Hover::Hover(MainStage& stage, const match::Screen& screen) : m_screen(screen) {
    using match::Screen;
    using namespace layout;
    // Abort rests where Start does, below its laid-out place.
    const QPoint startRest(kButtonLeft, kStartTop);
    const QPoint optionsRest(kButtonLeft, kOptionsTop);
    const QPoint helpRest(kButtonLeft, kHelpTop);
    const int left = kButtonLeft;
    // Start rests at left, below left + 1, so it moves to left + 3; there it no longer passes the
    // hover test but, below left + 4, may still return.
    m_spots = {
        {stage.startButton, startRest, startRest + QPoint(3, 2), left + 1, left + 4,
         &Screen::startEnabled},
        {stage.optionsButton, optionsRest, optionsRest + QPoint(2, 2), left + 4, left + 4,
         &Screen::optionsEnabled},
        {stage.abortButton, startRest, startRest + QPoint(3, 2), left + 1, left + 4,
         &Screen::abortEnabled},
        {stage.helpButton, helpRest, helpRest + QPoint(2, 2), INT_MAX, INT_MAX, nullptr},
    };
    for (const Spot& spot : m_spots) {
        QObject::connect(spot.button, &Picture::mouseMoved, spot.button,
                         [this, spot] { moveOver(spot); });
    }
}

bool Hover::enabled(const Spot& spot) const {
    // The null test must come first, since a null member pointer cannot be applied to the screen.
    return spot.enabled == nullptr || m_screen.*spot.enabled;
}

void Hover::moveOver(const Spot& spot) {
    if (enabled(spot) && spot.button->x() < spot.hoverBelow) {
        spot.button->move(spot.hover);
    }
}

void Hover::backgroundMoved() {
    for (const Spot& spot : m_spots) {
        if (enabled(spot) && spot.button->x() < spot.restBelow) {
            spot.button->move(spot.rest);
        }
    }
}

}  // namespace shell
