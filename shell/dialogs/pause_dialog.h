// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/dialogs/overlay.h"

class QLabel;

namespace shell {

class Picture;

// The pause dialog, opened by Abort during a match, and over a match kept
// from the last run, which it then says was kept. "Yes" (or Enter) abandons
// the match, "No" (or Esc) resumes it. The main window does the work; this
// window only reports what the player chose.
class PauseDialog : public Overlay {
    Q_OBJECT

public:
    explicit PauseDialog(QWidget& window);

    // Whether the match paused is the one kept when the game last closed.
    void sayMatchKept(bool kept);

    Picture* yesButton = nullptr;  // "Yes"
    Picture* noButton = nullptr;   // "No"
    QLabel* keptLabel = nullptr;   // shown over a kept match only

signals:
    void resumeChosen();
    void abandonChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace shell
