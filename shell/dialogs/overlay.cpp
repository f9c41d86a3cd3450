// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/overlay.h"

#include <QEvent>
#include <QShowEvent>

#include "shell/desktop/stage_view.h"

namespace shell {

Overlay::Overlay(QWidget& window) : QWidget(&StageView::stageHolder(window)), m_window(window) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void Overlay::besideStage() {
    QWidget& holder = StageView::stageHolder(m_window);
    if (parentWidget() == &holder) {
        return;
    }
    // A new parent hides its child: one that showed shows on in the new
    // holder, not anew.
    const bool shown = !isHidden();
    setParent(&holder);
    if (shown) {
        m_moving = true;
        show();
        m_moving = false;
    }
}

// The window passes its activation on to the children that show.
bool Overlay::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        emit activated();
    } else if (event->type() == QEvent::WindowDeactivate) {
        emit deactivated();
    }
    return QWidget::event(event);
}

void Overlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;  // the main window shown again, not this overlay
    }
    raise();
    setFocus();
    if (m_moving) {
        return;  // shown on in another holder, not shown anew
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible()) {
                emit activated();
            }
        },
        Qt::QueuedConnection);
}

// A hidden overlay must not stay its window's focus: where a view shows the
// stage, the overlay's window is the view's frame, and the view's scene
// gives the keys to the frame's focus widget whenever the view has the
// focus (after a click on the table), so they went to the hidden overlay.
void Overlay::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    QWidget* focus = window()->focusWidget();
    if (focus != nullptr && (focus == this || isAncestorOf(focus))) {
        focus->clearFocus();
    }
}

}  // namespace shell
