// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// The statistics screen opens at the start screen only (no match running, no
// other dialog up), with the click, and takes the stage's input while it
// shows. False, changing nothing, when it may not open now.
bool openStatisticsScreen(Game& game);

// Closed: the stage takes input again.
void closeStatisticsScreen(Game& game);

}  // namespace match
