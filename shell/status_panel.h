// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include "shell/controls.h"
#include "shell/picture.h"

namespace shell {

// The status panel with the points, whose turn it is, the stoppage
// notices and the match clock. It waits beyond the right edge of the layout
// and slides in while a match runs.
struct StatusPanel {
    explicit StatusPanel(QWidget* stage);

    TexturedPanel* panel;
    Picture* pointsPicture;
    QLabel* greenPoints;
    QLabel* redPoints;
    Picture* greenTurnPicture;
    Picture* redTurnPicture;
    Picture* greenStoppedNotice;
    Picture* redStoppedNotice;
    Picture* clockPicture;
    QLabel* minutesLabel;
    QLabel* clockColon;
    QLabel* secondsLabel;
};

}  // namespace shell
