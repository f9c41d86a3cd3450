// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QLabel>

#include "shell/stage/status_marks.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/picture.h"

namespace shell {

// The status panel with the points, whose turn it is, the stoppage
// notices and the match clock. It waits beyond the right edge of the layout
// and slides in while a match runs.
struct StatusPanel {
    Q_DECLARE_TR_FUNCTIONS(shell::StatusPanel)

public:
    explicit StatusPanel(QWidget* stage);

    // What a screen reader calls the points and the clock, their values in
    // place of %1.
    static QString greenPointsName() { return tr("Green points: %1"); }
    static QString redPointsName() { return tr("Red points: %1"); }
    static QString minutesName() { return tr("Minutes left: %1"); }
    static QString secondsName() { return tr("Seconds left: %1"); }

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
    StatusMarks marks;  // with red marked: a ball of the side beside its signs
};

}  // namespace shell
