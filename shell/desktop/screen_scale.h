// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

namespace shell {

// A screen as the platform names it, and its size in pixels.
struct NamedScreen {
    QString name;
    QSize size;
};

// The layout is made for 800 x 600. On a larger screen the whole program is
// scaled by the largest factor that still fits the stage on it, so that
// every widget, click and dialog keeps its 800 x 600 coordinates and is drawn
// crisp at the screen's resolution. A smaller screen keeps the factor 1: the
// main window then scales the stage down itself.
double stageScale(QSize screen);

// Qt's per-screen factors ("name=factor;..."): a window takes the factor of
// the screen it is on, and a new one when it moves to another, so the stage
// fills whichever monitor the game opens on or is moved to.
QByteArray screenScaleFactors(const std::vector<NamedScreen>& screens);

}  // namespace shell
