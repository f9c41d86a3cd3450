// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QWidget;

namespace shell {

// Asks for the keyboard for a shown window now. On X the request carries
// the server's current time: Qt's own request carries the time of the last
// event it read, and when the window it replaces went (with the keyboard)
// after that event, the X server and window managers ignore so old a
// request, and the window would never be active again. Elsewhere Qt's own.
void activateNow(QWidget& window);

// Brings the shown window of another process of ours to the front and gives
// it the keyboard, as a second game does for the first before it ends. On X
// only (the window named by its _NET_WM_PID); false where it was not found.
bool activateWindowOfProcess(qint64 process);

}  // namespace shell
