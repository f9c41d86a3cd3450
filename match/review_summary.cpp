// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/review_summary.h"

namespace match {

namespace {

void count(SideSummary& side, const MoveRating& rating) {
    // The running mean, so that a side's average needs no second pass.
    ++side.rated;
    side.averageLoss += (countedLoss(rating) - side.averageLoss) / side.rated;
    ++side.labels[static_cast<std::size_t>(rating.label)];
}

}  // namespace

ReviewSummary summariseReview(const ReplayedMatch& match,
                              const std::vector<std::optional<MoveRating>>& ratings) {
    ReviewSummary summary;
    for (std::size_t i = 0; i < match.moves.size() && i < ratings.size(); ++i) {
        if (ratings[i]) {
            count(match.moves[i].mover == Cell::Green ? summary.green : summary.red, *ratings[i]);
        }
    }
    return summary;
}

std::optional<std::size_t> turningPoint(const std::vector<double>& greenValues,
                                        int finalDifference) {
    if (finalDifference == 0 || greenValues.empty()) {
        return std::nullopt;
    }
    const double winner = finalDifference > 0 ? 1.0 : -1.0;
    std::size_t from = greenValues.size();
    while (from > 0 && greenValues[from - 1] * winner > 0) {
        --from;
    }
    // Every value from move from + 1 on favours the winner. When not even the
    // last one does, the lead came with the match's end (the clock ran out on
    // a table the search did not favour the winner on) and no move turned it.
    if (from == greenValues.size()) {
        return std::nullopt;
    }
    return from + 1;
}

}  // namespace match
