// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/key_routing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <utility>

#include "match/game.h"
#include "match/hint.h"
#include "shell/input/keyboard_play.h"
#include "shell/input/match_keys.h"

namespace shell {

namespace {

constexpr int kEsc = 27;

bool isTab(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

}  // namespace

KeyRouting::KeyRouting(QWidget& window, QWidget& stage, const match::Game& game,
                       KeyboardPlay& keyboardPlay, std::function<QWidget*()> shownOverlay,
                       std::function<QWidget*()> focusedControl, WindowKeys windowKeys, RunVerb run)
    : m_window(window),
      m_stage(stage),
      m_game(game),
      m_keyboardPlay(keyboardPlay),
      m_shownOverlay(std::move(shownOverlay)),
      m_focusedControl(std::move(focusedControl)),
      m_windowKeys(std::move(windowKeys)),
      m_run(std::move(run)) {
    qApp->installEventFilter(this);
}

bool KeyRouting::eventFilter(QObject* watched, QEvent* event) {
    // A hint stands until the next click or key, wherever that goes: on the
    // table, a button, a panel or the background.
    const bool clickOrKey =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    if (clickOrKey && (m_game.hint.shown || m_game.hint.thinking)) {
        m_run(match::dismissHint);
    }
    if (event->type() != QEvent::KeyPress || !ours(watched) ||
        isTab(*static_cast<QKeyEvent*>(event))) {
        return false;  // Tab goes round the controls in sight (TabOrder)
    }
    // While a dialog or the help screen shows, the keys are its, wherever
    // the focus went: a click on the black around the stage, or on the
    // disabled stage where a view shows it scaled, takes the focus without
    // giving it anything to do with them.
    if (QWidget* overlay = m_shownOverlay()) {
        if (watched == overlay || overlay->isAncestorOf(static_cast<QWidget*>(watched))) {
            return false;  // its buttons, then itself
        }
        QCoreApplication::sendEvent(overlay, event);
        return true;
    }
    // Otherwise what the focused control leaves comes up to the window.
    if (watched == &m_window && m_window.isEnabled()) {
        windowKey(*static_cast<QKeyEvent*>(event));
        return true;
    }
    return false;
}

// The window's widgets, and the stage's where a view shows it scaled: there
// the stage is a window of its own.
bool KeyRouting::ours(QObject* watched) const {
    if (!watched->isWidgetType()) {
        return false;
    }
    const QWidget* top = static_cast<QWidget*>(watched)->window();
    return top == &m_window || top == &m_stage || top->isAncestorOf(&m_stage);
}

void KeyRouting::windowKey(QKeyEvent& event) {
    if (!m_game.screen.stageEnabled) {
        return;
    }
    // Whatever control has the focus; not under a dialog, whose activation
    // (its sound, the result it shows) would come again with the window.
    if (event.key() == Qt::Key_F11 && !event.isAutoRepeat()) {
        m_windowKeys.toggleWindowMode();
        return;
    }
    // A check box, radio button or track bar that Tab reached keeps the
    // table's keys (the arrows, Space and Enter) even where it does nothing
    // with them, as with an arrow past a group's last radio button; every
    // other key goes on to the game. (A click gives none of them the
    // keyboard.)
    QWidget* focused = m_focusedControl();
    const bool controlFocused = qobject_cast<QAbstractButton*>(focused) != nullptr ||
                                qobject_cast<QSlider*>(focused) != nullptr;
    if (!controlFocused && m_keyboardPlay.keyPressed(event)) {
        return;
    }
    if (!event.text().isEmpty() && event.text().at(0).unicode() == kEsc) {
        m_windowKeys.quit();
    } else if (event.key() == Qt::Key_S && event.modifiers() == Qt::NoModifier) {
        m_windowKeys.statistics();
    } else if (event.key() == Qt::Key_R && event.modifiers() == Qt::NoModifier) {
        m_windowKeys.review();
    } else if (const GameVerb verb = matchKeyVerb(event)) {
        m_run(verb);
    }
}

}  // namespace shell
