// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace shell {

// The colour of what the keyboard shows: the cursor over the table and the
// outline of the picture button it has reached. Yellow stands out on the
// board's purple, beside the green and red selection frames and the
// computer's red marker, and on the black around the buttons.
inline QColor keyboardMarkColour() {
    return {255, 221, 0};
}

}  // namespace shell
