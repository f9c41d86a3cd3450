#pragma once

#include <QLabel>

#include "shell/controls.h"
#include "shell/picture.h"

namespace shell {

// pallapot: the status panel with the points, whose turn it is, the stoppage
// notices and the match clock. It waits beyond the right edge of the layout
// and slides in while a match runs.
struct StatusPanel {
    explicit StatusPanel(QWidget* stage);

    TexturedPanel* pallapot;
    Picture* IPoints;
    QLabel* pont1;
    QLabel* pont2;
    Picture* igreen;
    Picture* Ired;
    Picture* inegreen;
    Picture* inered;
    Picture* Image4;
    QLabel* time1;
    QLabel* Label13;
    QLabel* time2;
};

}  // namespace shell
