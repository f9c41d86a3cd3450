// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "shell/widgets/side_marks.h"

namespace shell {

// With red marked ("Marked red balls"), the status panel's signs of a side
// carry a small ball of that side beside them, red's with the dark ring, so
// that whose turn it is, whose points are whose and who is stopped read
// without telling green from red. Unmarked, none shows and the panel looks
// as it always did.
struct StatusMarks {
    explicit StatusMarks(QWidget* panel);

    // What the panel shows besides: the turn pictures and the stop notices.
    struct Shown {
        bool greenTurn = false;
        bool redTurn = false;
        bool greenStopped = false;
        bool redStopped = false;
    };
    void show(bool marked, const Shown& shown);

    SideBall* greenTurn;
    SideBall* redTurn;
    SideBall* greenPoints;
    SideBall* redPoints;
    SideBall* greenStopped;
    SideBall* redStopped;
};

}  // namespace shell
