// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// The screens over the start screen (the statistics, the review of a match)
// open there only (no match running, no other dialog up), with the click,
// and take the stage's input while they show. False, changing nothing, when
// one may not open now.
bool screenOverStartMayOpen(const Game& game);
bool openScreenOverStart(Game& game);

// Closed: the stage takes input again.
void closeScreenOverStart(Game& game);

}  // namespace match
