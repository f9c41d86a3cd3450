// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/stage_focus.h"

#include <QApplication>

#include "shell/desktop/stage_view.h"

namespace shell {

QWidget* StageFocus::focused() const {
    QWidget* focused = QApplication::focusWidget();
    // A view made later counts too, as m_view refers to the owner's pointer.
    return m_view && focused == m_view.get() ? m_view->focusedControl() : focused;
}

void StageFocus::focus(QWidget* widget, Qt::FocusReason reason) const {
    // Only the stage's controls need the view; another widget takes the focus directly, as any
    // does without a view.
    if (m_view && m_stage.isAncestorOf(widget)) {
        m_view->setFocus(reason);
    }
    widget->setFocus(reason);
}

}  // namespace shell
