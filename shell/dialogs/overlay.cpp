// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/overlay.h"

#include <QEvent>
#include <QShowEvent>

namespace shell {

Overlay::Overlay(QWidget& window) : QWidget(&window) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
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
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible()) {
                emit activated();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace shell
