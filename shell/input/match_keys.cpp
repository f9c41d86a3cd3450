// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/match_keys.h"

#include <QKeyEvent>

#include "match/hint.h"
#include "match/take_back.h"

namespace shell {

GameVerb matchKeyVerb(const QKeyEvent& event) {
    // The modifiers must match exactly once the keypad's bit is gone, so Ctrl+Shift+Z is no
    // take-back and Shift+H gives no hint. Auto-repeat is not looked at: a held Ctrl+Z gives its
    // verb at each repeat.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if ((key == Qt::Key_Z && modifiers == Qt::ControlModifier) ||
        (key == Qt::Key_Backspace && modifiers == Qt::NoModifier)) {
        return match::takeBackMove;
    }
    if ((key == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (key == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        return match::replayMove;
    }
    if (key == Qt::Key_H && modifiers == Qt::NoModifier) {
        return match::askForHint;
    }
    // An empty verb tests false, so the caller runs nothing.
    return {};
}

}  // namespace shell
