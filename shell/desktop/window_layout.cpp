// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/window_layout.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "shell/desktop/stage_view.h"
#include "shell/stage/stage_layout.h"

namespace shell {

WindowLayout::WindowLayout(QWidget& window, QWidget& stage, std::function<void()> refitted)
    : m_window(window),
      m_stage(stage),
      m_refitted(std::move(refitted)),
      m_mode(window, [this] { fitStage(); }) {
    window.installEventFilter(this);
}

WindowLayout::~WindowLayout() = default;

void WindowLayout::showFullScreen() {
    m_mode.showFullScreen();
}

void WindowLayout::showInWindow() {
    m_mode.showInWindow();
}

void WindowLayout::toggle() {
    if (!m_mode.inWindow()) {
        m_mode.showInWindow();
        return;
    }
    // Full screen shows the stage itself, exactly as at the start: the view
    // that the smaller window needed goes (fitStage makes a new one should
    // the screen be smaller than the stage). It goes once this key press,
    // which it may have passed on, is done with.
    if (m_view) {
        m_view->giveStageBack();
        m_view.release()->deleteLater();
    }
    m_mode.showFullScreen();
}

bool WindowLayout::eventFilter(QObject* watched, QEvent* event) {
    // The stage stays where it is while the window shrinks away on quitting.
    if (watched == &m_window && event->type() == QEvent::Resize && !m_mode.shrinking()) {
        fitStage();
        m_refitted();
    }
    return false;
}

// Centred in a window large enough; scaled down to fit a smaller one,
// through a view made the first time it is needed and refitted after that.
void WindowLayout::fitStage() {
    const QSize stage(layout::kStageWidth, layout::kStageHeight);
    const QRect area = m_window.rect();
    if (!m_view && (area.width() < stage.width() || area.height() < stage.height())) {
        m_view = std::make_unique<StageView>(m_stage, m_window, area);
    }
    if (m_view) {
        m_view->fitInto(area);
        m_view->lower();  // under any dialog that shows
    } else {
        m_stage.move((area.width() - stage.width()) / 2, (area.height() - stage.height()) / 2);
    }
}

QPoint WindowLayout::stageToGlobal(QPoint stagePoint) const {
    return m_view ? m_view->stageToGlobal(stagePoint) : m_stage.mapToGlobal(stagePoint);
}

QWidget* WindowLayout::controlAt(QPoint windowPoint) const {
    return m_view ? m_view->controlAt(windowPoint) : m_window.childAt(windowPoint);
}

QWidget* WindowLayout::focusedControl() const {
    return m_view ? m_view->focusedControl() : m_window.focusWidget();
}

}  // namespace shell
