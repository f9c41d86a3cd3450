// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "match/cell.h"
#include "match/match_record.h"
#include "match/moves.h"

namespace match {

struct Game;

// A move as it was carried out, for those who hear the game rather than see
// it: who moved, from where to where, the balls it turned and the points
// after it.
struct MoveReport {
    Cell mover = Cell::Green;
    MoveKind kind = MoveKind::Copy;
    CellName from;
    CellName to;
    std::vector<CellName> turned;  // in the order the conversion found them
    int greenPoints = 0;
    int redPoints = 0;

    bool operator==(const MoveReport&) const = default;
};

// Tells the display of the move just carried out, a human's or the
// computer's, with the table as it stands after the conversion.
void reportMove(Game& game, Cell mover, CellName from, CellName to, std::vector<CellName> turned);

}  // namespace match
