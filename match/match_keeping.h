// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "match/match_record.h"

namespace match {

struct Game;

// How a match was left when its record is made.
enum class MatchLeft { Ended, Abandoned };

// The record of the match on the table: its date (as the shell reads the
// clock, "2026-12-15 09:30"), whom green played, the table, how it ended
// and its points, the clock, and every move and wipe from the opening to
// the position the match stands at. Only for a match that was started.
MatchRecord recordOfMatch(const Game& game, const std::string& date, MatchLeft left);

}  // namespace match
