// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "match/match_record.h"

namespace match {

// Whom green played, in the order the statistics show them.
enum class Opponent : std::size_t { Easy, Normal, Hard, TwoPlayers };
inline constexpr std::size_t kOpponents = 4;

// How a match ended for green (the human at the table, or the first of two).
enum class Outcome { Won, Lost, Drawn, Abandoned };

// How the record's "result" header says the match ended; nothing for a
// record without one, or with a value none of ours writes.
std::optional<Outcome> recordOutcome(const MatchRecord& record);

// What the statistics take from a record.
struct MatchSummary {
    Opponent opponent = Opponent::Easy;
    Outcome outcome = Outcome::Won;
    int margin = 0;  // green's points less red's

    bool operator==(const MatchSummary&) const = default;
};

// The summary of a record, from its "red", "result" and "points" headers;
// nothing for a record without them or with a value none of ours writes.
std::optional<MatchSummary> summarise(const MatchRecord& record);

struct OpponentStatistics {
    int matches = 0;  // every match, abandoned ones too
    int won = 0;
    int lost = 0;
    int drawn = 0;
    int abandoned = 0;
    int bestMargin = 0;         // the most points a won match was won by
    int longestWinningRun = 0;  // won matches in a row; anything else ends a run

    bool operator==(const OpponentStatistics&) const = default;
};

using Statistics = std::array<OpponentStatistics, kOpponents>;

// The statistics of the matches given, oldest first.
Statistics statistics(const std::vector<MatchSummary>& oldestFirst);

}  // namespace match
