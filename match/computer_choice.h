// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "match/board.h"
#include "match/candidate_move.h"
#include "match/settings.h"

namespace match {

// The computer's choice for red, looking one move ahead. Red moves that
// convert green balls come first: "Easy" takes the one that converts most,
// the earliest in scan order among equals; "Normal" gives a copy one ball of
// credit against a jump, and with a single red ball left it ignores them
// unless the first one found converts three or more. When nothing converts,
// both take the same move by its kind (the fallback). Nothing when red
// cannot move at all.
//
// Scan order: red balls column by column from the left, each column from the
// top; around each, dx outer and dy inner from -2 to 2.
std::optional<CandidateMove> chooseComputerMove(const Board& board, int tableSize,
                                                GameMode strength);

}  // namespace match
