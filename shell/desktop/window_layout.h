// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop room: fits the program to the screens, the platform and the window manager.

#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

#include "shell/desktop/window_mode.h"

class QWidget;

namespace shell {

class StageView;

// Where the 800 x 600 stage shows in the main window, in either of the
// window's looks: centred in a window as large as it or larger, scaled down
// through a view into a smaller one. It follows the window's actual size,
// whatever gave it that size (a window manager, a compositor that tiles it
// anyway, another monitor, the player), and switches the looks (F11).
class WindowLayout : public QObject {
public:
    // stage is the window's child; refitted runs after every fit that the
    // window's new size brought, so that what shows over the stage can
    // follow it.
    WindowLayout(QWidget& window, QWidget& stage, std::function<void()> refitted);
    ~WindowLayout() override;

    void showFullScreen();
    void showInWindow();
    // F11: full screen to an ordinary window and back.
    void toggle();

    WindowMode& mode() { return m_mode; }
    const WindowMode& mode() const { return m_mode; }
    // Made only while the window is, or was, smaller than the stage.
    const std::unique_ptr<StageView>& view() const { return m_view; }

    // Where a point of the stage shows on the screen.
    QPoint stageToGlobal(QPoint stagePoint) const;
    // The stage's control, or the stage itself, under a point of the window;
    // nothing over the background around it.
    QWidget* controlAt(QPoint windowPoint) const;
    // The stage's or the window's widget that has the keyboard.
    QWidget* focusedControl() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitStage();

    QWidget& m_window;
    QWidget& m_stage;
    std::function<void()> m_refitted;
    std::unique_ptr<StageView> m_view;
    WindowMode m_mode;
};

}  // namespace shell
