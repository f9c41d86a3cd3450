// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/dialogs/overlay.h"

namespace shell {

class Picture;

// The pause dialog, opened by Abort during a match. "Yes" (or
// Enter) abandons the match, "No" (or Esc) resumes it. The main window does the work; this window
// only reports what the player chose.
class PauseDialog : public Overlay {
    Q_OBJECT

public:
    explicit PauseDialog(QWidget& window);

    Picture* yesButton = nullptr;  // "Yes"
    Picture* noButton = nullptr;   // "No"

signals:
    void resumeChosen();
    void abandonChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace shell
