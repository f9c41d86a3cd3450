// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace shell {

class Picture;

// The pause dialog, opened by Abort during a match. "Yes" (or
// Enter) abandons the match, "No" (or Esc, or the window manager's close)
// resumes it. The main window does the work; this window only reports what
// the player chose.
class PauseDialog : public QWidget {
    Q_OBJECT

public:
    PauseDialog();

    Picture* yesButton = nullptr;  // "Yes"
    Picture* noButton = nullptr;   // "No"

signals:
    // The dialog became the active window.
    void activated();
    void resumeChosen();
    void abandonChosen();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace shell
