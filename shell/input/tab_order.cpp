// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/tab_order.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "shell/dialogs/overlay.h"
#include "shell/input/stage_focus.h"

namespace shell {

namespace {

// Whether Tab stops at the control. A group of radio buttons is one stop, at
// its ticked button; the arrow keys tick another, as everywhere in Qt (which
// takes Tab from the group's other buttons while one has the focus).
bool takesTab(QWidget* w) {
    if (auto* radio = qobject_cast<QRadioButton*>(w); radio != nullptr && radio->autoExclusive()) {
        return radio->isChecked();
    }
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

bool reachable(QWidget& root, QWidget* w) {
    if (!takesTab(w) || !w->isVisible() || !w->isEnabled()) {
        return false;
    }
    // The control that the player sees at its centre is itself.
    const QPoint centre = w->mapTo(&root, w->rect().center());
    return root.rect().contains(centre) && root.childAt(centre) == w;
}

QPoint placeIn(QWidget& root, QWidget* w) {
    return w->mapTo(&root, QPoint(0, 0));
}

bool isTab(const QKeyEvent& key) {
    const bool plain = (key.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    return plain && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
}

// The controls that Tab visits, in the order a player reads them: those of
// root that take the keyboard from Tab (of a group of radio buttons the
// ticked one), show and are enabled, and are not covered by another control
// (an option panel under the more-options panel, a button slid beyond the
// stage's edge), from top to bottom and, in a row, from left to right.
std::vector<QWidget*> tabRing(QWidget& root) {
    std::vector<QWidget*> ring;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (reachable(root, w)) {
            ring.push_back(w);
        }
    }
    // stable: two controls at one place keep the order they were made in.
    std::stable_sort(ring.begin(), ring.end(), [&root](QWidget* a, QWidget* b) {
        const QPoint p = placeIn(root, a);
        const QPoint q = placeIn(root, b);
        return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
    });
    return ring;
}

}  // namespace

TabOrder::TabOrder(QWidget& window, QWidget& stage, QWidget& table, const match::Screen& screen,
                   const StageFocus& focus, std::function<void(bool onTable)> tableFocus)
    : m_window(window),
      m_stage(stage),
      m_table(table),
      m_screen(screen),
      m_focus(focus),
      m_tableFocus(std::move(tableFocus)) {
    qApp->installEventFilter(this);
}

bool TabOrder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isTab(*static_cast<QKeyEvent*>(event)) ||
        !inWindow(watched)) {
        return false;
    }
    step(static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab);
    return true;
}

// The stage is a window of its own while a view shows it scaled.
bool TabOrder::inWindow(QObject* watched) const {
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    return w == &m_window || m_window.isAncestorOf(w) || w == &m_stage || m_stage.isAncestorOf(w);
}

QWidget* TabOrder::ringRoot() const {
    if (m_screen.stageEnabled) {
        return &m_stage;
    }
    for (Overlay* overlay : m_window.findChildren<Overlay*>(Qt::FindDirectChildrenOnly)) {
        if (overlay->isVisible()) {
            return overlay;
        }
    }
    return nullptr;
}

void TabOrder::step(bool forward) {
    QWidget* root = ringRoot();
    if (root == nullptr) {
        return;
    }
    std::vector<QWidget*> ring = tabRing(*root);
    if (ring.empty()) {
        return;
    }
    // The table, the stage's main part on its left, comes before the column
    // of controls beside it.
    std::stable_partition(ring.begin(), ring.end(), [this](QWidget* w) { return w == &m_table; });
    const auto n = static_cast<std::ptrdiff_t>(ring.size());
    QWidget* from = m_focus.focused();
    const auto at = std::find(ring.begin(), ring.end(), from) - ring.begin();
    // From outside the ring Tab starts at its first control, Shift+Tab at
    // its last.
    const std::ptrdiff_t next = at == n ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    QWidget* target = ring[static_cast<std::size_t>(next)];
    // Qt's controls draw their focus only once the keyboard has moved it.
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    m_focus.focus(target, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if ((target == &m_table) != (from == &m_table)) {
        m_tableFocus(target == &m_table);
    }
}

}  // namespace shell
