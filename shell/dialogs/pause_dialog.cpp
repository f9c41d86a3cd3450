// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/pause_dialog.h"

#include <QKeyEvent>
#include <QLabel>

#include "shell/dialogs/dialog_frame.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/picture.h"
#include "shell/widgets/text_fit.h"

namespace shell {

PauseDialog::PauseDialog(QWidget& window) : Overlay(window) {
    dressDialog(this, {QSize(408, 164), QRect(2, 3, 403, 25), tr("Game paused.."), QPoint(10, 1),
                       16, QStringLiteral("texture_kaleidoscope"), QRect(3, 31, 402, 130)});
    makePicture("question", "question_quit", QRect(16, 56, 385, 57), Picture::Kind::Plain, this);
    yesButton =
        //: Yes, give the match up.
        makeButton("yesButton", "button_yes", tr("Yes"), QRect(132, 128, 73, 20), this);
    noButton =
        //: No, play on.
        makeButton("noButton", "button_no", tr("No"), QRect(225, 128, 73, 20), this);
    keptLabel = named(
        //: Over the pause dialog at the start, when the match left at the last
        //: quit came back; the question below it reads "Do you want to quit?".
        makeLabel(tr("The match you left was kept. No plays it on, Yes gives it up."),
                  QRect(8, 34, 392, 20), QColor(255, 255, 255), this),
        "keptLabel");
    keptLabel->setFont(pixelFont(QStringLiteral("Arial"), 14));
    keptLabel->setAlignment(Qt::AlignCenter);
    fitLabelText(keptLabel);
    keptLabel->hide();
    connect(yesButton, &Picture::clicked, this, &PauseDialog::abandonChosen);
    connect(noButton, &Picture::clicked, this, &PauseDialog::resumeChosen);
}

void PauseDialog::sayMatchKept(bool kept) {
    keptLabel->setVisible(kept);
}

void PauseDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit abandonChosen();
            break;
        case Qt::Key_Escape:
            emit resumeChosen();
            break;
        // Other keys are swallowed: without a call to the base handler the event stays accepted
        // and does not reach the parent.
        default:
            break;
    }
}

}  // namespace shell
