/*
 * Shifts a button when the mouse moves over it and puts the buttons back when backgroundMoved is
 * called. Either move needs the button enabled and left of an x limit. One at or beyond the limit
 * stays put.
 */
#include "shell/hover.h"

#include <climits>

#include "shell/main_stage.h"
#include "shell/picture.h"

namespace shell {

Hover::Hover(MainStage& stage, const match::Screen& screen) : m_screen(screen) {
    using match::Screen;
    m_spots = {
        {stage.startButton, {645, 40}, {648, 42}, 646, 649, &Screen::startEnabled},
        {stage.optionsButton, {645, 88}, {647, 90}, 649, 649, &Screen::optionsEnabled},
        {stage.abortButton, {645, 40}, {648, 42}, 646, 649, &Screen::abortEnabled},
        {stage.helpButton, {645, 450}, {647, 452}, INT_MAX, INT_MAX, nullptr},
    };
    for (const Spot& spot : m_spots) {
        // The connection ends with the button, not with this object, which must therefore outlast
        // it.
        QObject::connect(spot.button, &Picture::mouseMoved, spot.button,
                         [this, spot] { moveOver(spot); });
    }
}

bool Hover::enabled(const Spot& spot) const {
    // No flag, as for the help button, means enabled at any time.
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
