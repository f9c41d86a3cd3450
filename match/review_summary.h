// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "match/match_replay.h"
#include "match/move_rating.h"

namespace match {

// What the review says of one side's moves, of those rated so far.
struct SideSummary {
    int rated = 0;
    double averageLoss = 0.0;               // in balls, of each move's countedLoss
    std::array<int, kMoveLabels> labels{};  // how many of each, by MoveLabel

    bool operator==(const SideSummary&) const = default;
};

struct ReviewSummary {
    SideSummary green;
    SideSummary red;
};

ReviewSummary summariseReview(const ReplayedMatch& match,
                              const std::vector<std::optional<MoveRating>>& ratings);

// The move after which the winner's lead never went away: greenValues[k - 1]
// is the value of the table after move k (above 0 green ahead), and
// finalDifference green's balls less red's at the end. The first move k
// from which every value to the end is on the winner's side; nothing for a
// draw, for no moves, or when not even the last value favours the winner.
std::optional<std::size_t> turningPoint(const std::vector<double>& greenValues,
                                        int finalDifference);

}  // namespace match
