// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/move_history.h"
#include "match/settings.h"

namespace match {

// A match left in the middle when the game quit, kept until the next start:
// the table it is played on, its history (the position it stands at among
// them, so that moves can still be taken back), the clock and the Mystic
// table's timer. A computer move under way is not kept: the position before
// it asks the computer again.
struct KeptMatch {
    GameMode gameMode = GameMode::Easy;
    std::uint8_t tableSize = 6;
    std::uint8_t timeSetting = kNoTimeLimit;
    TableStyle tableStyle = TableStyle::Default;
    bool redStartsNext = false;  // who begins the match after this one
    bool boardTouched = false;
    std::uint8_t clockMinutes = 0;
    double clockSeconds = 0.0;
    bool timeOut = false;
    double mysticTimer = 0.0;
    std::vector<PlayedPosition> positions;
    std::size_t current = 0;
    std::vector<RecordedStep> noted;

    bool operator==(const KeptMatch&) const = default;
};

// The kept match as text, a line for each value and each position.
std::string formatKeptMatch(const KeptMatch& kept);

// Reads the text back; nothing when any line is not what formatKeptMatch
// writes, a value is out of its range (a truncated or edited file, or one of
// a later version), or the positions do not follow from the opening by the
// rules, as the record's replay plays them (an edited table, a side moving
// out of turn): such a match would be recorded as no match of the game's.

std::optional<KeptMatch> parseKeptMatch(std::string_view text);

}  // namespace match
