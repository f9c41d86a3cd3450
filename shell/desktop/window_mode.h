// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

namespace shell {

// The look the game is made for: borderless and above every other window,
// panels and docks included, over the whole screen.
inline constexpr Qt::WindowFlags kFullScreenFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// An ordinary window goes no smaller: the stage would be too small to play
// on, and the pause and game-over dialogs, which keep their size, would no
// longer fit in it.
inline constexpr QSize kMinimumWindowSize(480, 360);

// Where an ordinary window opens on a screen whose free area (without
// panels and docks) is available, in logical pixels: four fifths of it in
// the stage's proportions, centred, and never below kMinimumWindowSize.
QRect windowedGeometry(const QRect& available);

// The main window's two looks and the switch between them (F11, --window):
// the full-screen stage, and an ordinary window with a title bar that the
// window manager moves, resizes and puts behind others, the stage scaled to
// it. Nothing of it is stored: every run starts full screen unless told.
class WindowMode {
public:
    // layOut fits the stage to the window's new size; it runs before the
    // window shows in its new look, so that its first picture is right.
    WindowMode(QWidget& window, std::function<void()> layOut);

    bool inWindow() const { return m_inWindow; }

    // Full screen on the screen the window is on, with the keyboard.
    void showFullScreen();
    // An ordinary window, with the keyboard: where it was when it last went
    // full screen in this run, or else at windowedGeometry.
    void showInWindow();

    // Esc with animated windows: from now on every shrinkStep makes the
    // window smaller, down to nothing (a window's minimum size would hold it
    // halfway), and the last one closes it.
    void startShrinking();
    bool shrinking() const { return m_shrinking; }
    // One frame tick of the quit shrink.
    void shrinkStep();

private:
    // Changing a shown window's flags hides it; shown again it has neither
    // the activation nor the keyboard until it asks for them.
    void takeKeyboard();
    void askForActivation();

    QWidget& m_window;
    std::function<void()> m_layOut;
    bool m_inWindow = false;
    QRect m_windowGeometry;
    int m_activationTries = 0;
    bool m_shrinking = false;
    // The window's size when the quit shrink began, and its ticks so far.
    QSize m_shrinkFrom;
    int m_shrinkTicks = 0;
};

}  // namespace shell
