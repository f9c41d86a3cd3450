// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/keyboard_play.h"

#include <QKeyEvent>
#include <QWidget>
#include <optional>
#include <utility>

#include "match/keyboard_cursor.h"
#include "shell/input/stage_focus.h"

namespace shell {

namespace {

// Empty for any key but an arrow, which sends keyPressed on to the press keys.
std::optional<match::CursorStep> stepOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return match::CursorStep::Left;
        case Qt::Key_Right:
            return match::CursorStep::Right;
        case Qt::Key_Up:
            return match::CursorStep::Up;
        case Qt::Key_Down:
            return match::CursorStep::Down;
        default:
            return std::nullopt;
    }
}

bool isPress(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Keeps references to the table and the focus, so both must outlive it.
KeyboardPlay::KeyboardPlay(QWidget& table, const StageFocus& focus, RunVerb run)
    : m_table(table), m_focus(focus), m_run(std::move(run)) {}

bool KeyboardPlay::keyPressed(const QKeyEvent& event) {
    // The keypad's arrows and Enter count as well.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        // Left to the caller: Ctrl+Left or Shift+Space plays nothing here.
        return false;
    }
    if (const auto step = stepOf(event.key())) {
        // The verb carries its own copy of the step, so it does not depend on this call's local
        // variable.
        m_run([step](match::Game& game) { match::stepKeyboardCursor(game, *step); });
        // A table that has the focus already is not given it again at each step.
        if (!m_table.hasFocus()) {
            m_focus.focus(&m_table, Qt::OtherFocusReason);
        }
        return true;
    }
    if (isPress(event.key())) {
        // A held key presses once, as a mouse button does.
        if (!event.isAutoRepeat()) {
            m_run(match::pressKeyboardCursor);
        }
        // A repeat counts as handled too, so the caller does not try it as another key.
        return true;
    }
    return false;
}

}  // namespace shell
