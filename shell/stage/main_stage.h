// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage room: lays out and paints what the 800 x 600 stage shows.

#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "match/settings.h"
#include "render/canvas.h"
#include "shell/stage/key_hints.h"
#include "shell/stage/option_panels.h"
#include "shell/stage/panel_slides.h"
#include "shell/stage/stage_notice.h"
#include "shell/stage/status_panel.h"

namespace shell {

class Announcement;
class BoardArea;
class Picture;

// The main window's controls at their fixed places on the 800 x 600 stage.
// Every control carries its layout name as its object name.
struct MainStage {
    Q_DECLARE_TR_FUNCTIONS(shell::MainStage)

public:
    MainStage(QWidget* window, const render::Canvas& canvas);

    // The style caption picture of a style; none for None.
    Picture* styleCaption(match::TableStyle style) const;

    // Where the sliding controls stand, and moving them there.
    SlidePositions slidePositions() const;
    void placeSlides(const SlidePositions& positions);

    QWidget* area;
    BoardArea* boardArea;
    Picture* quitButton;  // the quit cross
    Picture* startButton;
    Picture* abortButton;
    Picture* optionsButton;
    Picture* helpButton;
    Picture* logo;  // the logo
    Picture* defaultCaption;
    Picture* holedCaption;
    Picture* mysticCaption;
    StageNotice* notice;  // a line under the table, said for a few seconds
    // Made before the panels, which slide in over them.
    KeyHints keyHints;
    StatusPanel status;
    OptionsPanel options;
    MoreOptionsPanel more;
    MediaPanel media;
    Announcement* announcement;  // what a screen reader hears of the play
};

}  // namespace shell
