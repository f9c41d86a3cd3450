// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <vector>

#include "match/screen.h"

namespace shell {

class Picture;
struct MainStage;

// The main buttons move a few pixels when the mouse comes over them, and back
// to their rest places when it moves on over the background. The left-edge
// tests keep a button that is sliding, or already moved, where it is; a
// disabled button (as the screen state says) does not move.
class Hover {
public:
    Hover(MainStage& stage, const match::Screen& screen);

    // The mouse moved over the main window's background.
    void backgroundMoved();

private:
    struct Spot {
        Picture* button;
        QPoint rest;
        QPoint hover;
        int hoverBelow;                // moves to the hover place while its left edge is below this
        int restBelow;                 // moves back to rest while its left edge is below this
        bool match::Screen::*enabled;  // none: always
    };

    bool enabled(const Spot& spot) const;
    void moveOver(const Spot& spot);

    const match::Screen& m_screen;
    std::vector<Spot> m_spots;
};

}  // namespace shell
