// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include "shell/widgets/controls.h"
#include "shell/widgets/picture.h"

namespace shell {

// What a screen reader calls the points and the clock, before their values.
inline const QString kGreenPointsCaption = QStringLiteral("Green points");
inline const QString kRedPointsCaption = QStringLiteral("Red points");
inline const QString kMinutesCaption = QStringLiteral("Minutes left");
inline const QString kSecondsCaption = QStringLiteral("Seconds left");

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
