// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace shell {

// The game's name, as --version prints it first and the end-to-end tests
// find the window by.
inline const QString kGameName = QStringLiteral("Quellinor");

// The title of the window and of the application, the name with the version
// the player sees, as in "Quellinor v1.0": the title bar, the task bar and the
// window switcher show it once (Qt adds the application's title to a
// window's title that does not already end with it).
inline QString gameTitle() {
    return kGameName + QStringLiteral(" v" QUELLINOR_SHOWN_VERSION);
}

}  // namespace shell
