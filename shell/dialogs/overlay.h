// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace shell {

// A dialog or screen shown inside the main window, over the stage, rather
// than as a window of its own. Wayland lets no program place its windows, and
// desktops tile, decorate and stack separate windows as they like; inside the
// main window a dialog stands exactly where the game puts it and slides as
// the game moves it, on every desktop. While it shows it has the keyboard
// (the main window hands it the keys it receives) and the stage behind it is
// disabled through the game's screen state.
//
// It stands beside the stage, in what holds it: the window, or, in a window
// smaller than the stage, the frame of the view that shows the stage scaled,
// where it is scaled and placed with the stage. Its place is measured in
// that holder; it follows the stage into the view before it is placed
// (besideStage), and the view gives it back with the stage.
class Overlay : public QWidget {
    Q_OBJECT

public:
    explicit Overlay(QWidget& window);

    // Into the holder of the window's stage, if it is not there yet: before
    // it is placed.
    void besideStage();

signals:
    // What a dialog window of its own would have heard as its activation: it
    // was shown, or the main window became active again while it shows.
    // Reported after the event that showed it has been handled, as a window
    // manager's activation would be.
    void activated();
    // The main window lost the activation while it shows.
    void deactivated();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget& m_window;
    bool m_moving = false;  // shown on in a new holder: no second activation
};

}  // namespace shell
