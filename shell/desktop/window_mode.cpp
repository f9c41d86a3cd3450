// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/window_mode.h"

#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "shell/desktop/x_activation.h"
#include "shell/stage/stage_layout.h"

namespace shell {

namespace {

// Asked again for up to two seconds.
constexpr int kActivationTries = 40;
constexpr int kActivationRetryMilliseconds = 50;

}  // namespace

QRect windowedGeometry(const QRect& available) {
    const double scale = 0.8 * std::min(available.width() / double{layout::kStageWidth},
                                        available.height() / double{layout::kStageHeight});
    QRect geometry(QPoint(),
                   QSize(qRound(layout::kStageWidth * scale), qRound(layout::kStageHeight * scale))
                       .expandedTo(kMinimumWindowSize));
    geometry.moveCenter(available.center());
    return geometry;
}

WindowMode::WindowMode(QWidget& window, std::function<void()> layOut)
    : m_window(window), m_layOut(std::move(layOut)) {}

void WindowMode::showFullScreen() {
    if (m_inWindow) {
        m_windowGeometry = m_window.geometry();
        m_window.setMinimumSize(0, 0);
        m_window.setWindowFlags(kFullScreenFlags);
        m_inWindow = false;
    }
    // A game covers the whole screen, panels and docks included: on today's
    // desktops that is full-screen mode, which window managers and
    // compositors keep above their panels (a maximised window only gets the
    // work area beside them). Without a window manager nothing resizes the
    // window, so it takes the screen's geometry itself first.
    m_window.setGeometry(m_window.screen()->geometry());
    m_layOut();
    m_window.showFullScreen();
    takeKeyboard();
}

void WindowMode::showInWindow() {
    const QRect geometry = m_windowGeometry.isValid()
                               ? m_windowGeometry
                               : windowedGeometry(m_window.screen()->availableGeometry());
    m_inWindow = true;
    m_window.setWindowFlags(Qt::Window);
    m_window.setMinimumSize(kMinimumWindowSize);
    m_window.setGeometry(geometry);
    m_layOut();
    m_window.showNormal();
    takeKeyboard();
}

void WindowMode::startShrinking() {
    if (m_inWindow) {
        m_window.setMinimumSize(0, 0);
    }
    m_shrinking = true;
}

void WindowMode::shrinkStep() {
    // A full-screen window would not take a smaller size from a window
    // manager.
    if (m_window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
        m_window.setWindowState(m_window.windowState() &
                                ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    }
    // The steps count from the size at the start of quitting rather than from
    // the size read back, so that a platform that ignores the resize cannot
    // keep the window shrinking for ever: 600 pixels high, it closes on the
    // 29th tick.
    if (!m_shrinkFrom.isValid()) {
        m_shrinkFrom = m_window.size();
    }
    ++m_shrinkTicks;
    const QSize smaller(m_shrinkFrom.width() - 25 * m_shrinkTicks,
                        m_shrinkFrom.height() - 20 * m_shrinkTicks);
    m_window.resize(smaller.expandedTo(QSize(0, 0)));
    if (smaller.height() < 25) {
        m_window.close();
    }
}

void WindowMode::takeKeyboard() {
    m_window.activateWindow();
    m_window.setFocus();
    m_activationTries = kActivationTries;
    QTimer::singleShot(0, &m_window, [this] { askForActivation(); });
}

// Qt's request above can come too early for the new window or carry too old
// a time (activateNow): until the window is active it is asked again, once
// the window shows, for a while.
void WindowMode::askForActivation() {
    if (m_window.isActiveWindow() || m_activationTries == 0) {
        return;
    }
    --m_activationTries;
    if (m_window.windowHandle() != nullptr && m_window.windowHandle()->isExposed()) {
        activateNow(m_window);
    }
    QTimer::singleShot(kActivationRetryMilliseconds, &m_window, [this] { askForActivation(); });
}

}  // namespace shell
