// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The input room: routes the keys and the keyboard's focus to the game.

#pragma once

#include <QObject>
#include <functional>

#include "shell/widgets/verb_runner.h"

class QKeyEvent;
class QWidget;

namespace match {
struct Game;
}

namespace shell {

class KeyboardPlay;

// What the main window does with a key besides the rules' verbs.
struct WindowKeys {
    std::function<void()> toggleWindowMode;  // F11
    std::function<void()> quit;              // Esc
    std::function<void()> statistics;        // S
    std::function<void()> review;            // R
};

// Where the game's keys go: to the dialog or the help screen while one
// shows, else to the main window, which plays the table by keyboard, runs
// the match's keys (take back, hint), switches the window's look and quits.
// A hint stands until the next click or key, wherever that goes. Watches
// the keys and clicks on their way to any widget.
class KeyRouting : public QObject {
public:
    // stage is the window's 800 x 600 stage; shownOverlay gives the dialog or help screen that
    // shows, if any; focusedControl the widget of the window or the stage that has the keyboard.
    KeyRouting(QWidget& window, QWidget& stage, const match::Game& game, KeyboardPlay& keyboardPlay,
               std::function<QWidget*()> shownOverlay, std::function<QWidget*()> focusedControl,
               WindowKeys windowKeys, RunVerb run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ours(QObject* watched) const;
    void windowKey(QKeyEvent& event);

    QWidget& m_window;
    QWidget& m_stage;
    const match::Game& m_game;
    KeyboardPlay& m_keyboardPlay;
    std::function<QWidget*()> m_shownOverlay;
    std::function<QWidget*()> m_focusedControl;
    WindowKeys m_windowKeys;
    RunVerb m_run;
};

}  // namespace shell
