// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/kept_match.h"
#include "match/settings.h"

namespace match {

struct Game;

// Whether the game holds a match worth keeping: started, and not over.
bool matchInPlay(const Game& game);

KeptMatch keepMatch(const Game& game);

// The settings the kept match is played with; the others as given.
Settings settingsOfKeptMatch(Settings settings, const KeptMatch& kept);

// Puts the kept match on the table as it was left, under settings made by
// settingsOfKeptMatch, at the start screen; the shell then pauses it.
void resumeKeptMatch(Game& game, const KeptMatch& kept);

}  // namespace match
