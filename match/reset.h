// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// Gives the board area the side 80 x tableSize + 1, height first as the
// layout does.
void fitBoardArea(Game& game);

// Resets the board and the match state for a new match on an empty table.
// Draws the empty table first when tableDirty is set.
void resetForNewMatch(Game& game);

}  // namespace match
