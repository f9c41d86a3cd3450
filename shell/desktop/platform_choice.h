// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// In a session that says it is Wayland, Qt asks for its Wayland platform;
// where that is not installed (it is only recommended) Qt warns and the game
// runs through XWayland all the same. The game asks for X itself then, and
// says nothing. Gives the platform to ask Qt for, or nothing to leave Qt's
// choice (the player's QT_QPA_PLATFORM, or a session Qt handles without help).
QByteArray platformToAsk(const QByteArray& chosenPlatform, const QByteArray& sessionType,
                         bool waylandInstalled);

// Whether Qt's Wayland platform plugin is installed where Qt looks for it.
bool waylandPlatformInstalled();

}  // namespace shell
