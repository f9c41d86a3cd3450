// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/widgets/verb_runner.h"

class QKeyEvent;
class QWidget;

namespace shell {

class StageFocus;

// Playing on the table by keyboard: the arrow keys step the keyboard cursor
// and bring the keyboard's focus onto the table, where a screen reader follows
// the cursor's cell; Space and Enter press the cell under it. The main window
// hands it the keys that reach it while the stage is in use.
class KeyboardPlay {
public:
    KeyboardPlay(QWidget& table, const StageFocus& focus, RunVerb run);

    // Plays the key if it is one of these; reports whether it was.
    bool keyPressed(const QKeyEvent& event);

private:
    QWidget& m_table;
    const StageFocus& m_focus;
    RunVerb m_run;
};

}  // namespace shell
