// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/move_report.h"

#include <utility>

#include "match/game.h"
#include "match/scoring.h"

namespace match {

// Counts the table and hands the display one report of the move, so it belongs after the
// conversion: the points told are those standing at the call.
void reportMove(Game& game, Cell mover, CellName from, CellName to, std::vector<CellName> turned) {
    const TableCount count = countTable(game);
    game.display.reportMove({mover, moveReach(from.column, from.row, to.column, to.row), from, to,
                             std::move(turned), count.green, count.red});
}

}  // namespace match
