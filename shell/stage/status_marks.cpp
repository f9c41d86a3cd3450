// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/status_marks.h"

#include "shell/widgets/controls.h"

namespace shell {

namespace {

// In the room the panel's pictures leave: right of "NEXT", either side of
// "POINTS" above each side's number, right of the stop notice.
const QRect kTurn(129, 20, 25, 25);
const QRect kGreenPoints(17, 60, 25, 25);
const QRect kRedPoints(125, 60, 25, 25);
const QRect kStopped(145, 214, 19, 19);

SideBall* ball(const char* name, match::Cell side, QRect place, QWidget* panel) {
    return named(new SideBall(side, place, panel), name);
}

}  // namespace

StatusMarks::StatusMarks(QWidget* panel)
    : greenTurn(ball("greenTurnMark", match::Cell::Green, kTurn, panel)),
      redTurn(ball("redTurnMark", match::Cell::Red, kTurn, panel)),
      greenPoints(ball("greenPointsMark", match::Cell::Green, kGreenPoints, panel)),
      redPoints(ball("redPointsMark", match::Cell::Red, kRedPoints, panel)),
      greenStopped(ball("greenStoppedMark", match::Cell::Green, kStopped, panel)),
      redStopped(ball("redStoppedMark", match::Cell::Red, kStopped, panel)) {}

void StatusMarks::show(bool marked, const Shown& shown) {
    greenTurn->setVisible(marked && shown.greenTurn);
    redTurn->setVisible(marked && shown.redTurn);
    greenPoints->setVisible(marked);
    redPoints->setVisible(marked);
    greenStopped->setVisible(marked && shown.greenStopped);
    redStopped->setVisible(marked && shown.redStopped);
}

}  // namespace shell
