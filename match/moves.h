// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "match/cell.h"
#include "match/match_record.h"
#include "match/move_reach.h"

namespace match {

struct Game;

// Store the ball and draw it into the picture at once.
void placeGreen(Game& game, int x, int y);
void placeRed(Game& game, int x, int y);

// Store colour (Green or Red) and draw it.
void setCell(Game& game, Cell colour, int x, int y);

// Every ball of the opponent's colour among the eight
// neighbours of (x, y) turns to colour and is drawn. One step only: a
// converted ball converts nothing further. Gives the cells turned, in the
// order of the scan.
std::vector<CellName> convertAround(Game& game, Cell colour, int x, int y);

}  // namespace match
