// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/review_screen.h"

#include <vector>

#include "match/match_statistics.h"
#include "match/review.h"
#include "match/review_summary.h"

namespace match {

// Answers questions about a review from its record, replay and ratings, keeping no state. The
// turning point builds on the other answers: it needs a complete review that was not abandoned,
// and takes the final difference as its measure of who won.
bool reviewComplete(const Review& review) {
    return ratedMoves(review) == review.match.moves.size();
}

int finalDifference(const Review& review) {
    const BallCounts end =
        countBalls(review.match.tableAfter(review.match.moves.size()), review.match.tableSize);
    return end.green - end.red;
}

bool reviewAbandoned(const Review& review) {
    return recordOutcome(review.record) == Outcome::Abandoned;
}

std::optional<std::size_t> reviewTurningPoint(const Review& review) {
    // This check must come first, because the loop below dereferences each rating without testing
    // that it is there.
    if (!reviewComplete(review) || reviewAbandoned(review)) {
        return std::nullopt;
    }
    std::vector<double> greenValues;
    for (const std::optional<MoveRating>& rating : review.ratings) {
        greenValues.push_back(rating->greenValue);
    }
    return turningPoint(greenValues, finalDifference(review));
}

}  // namespace match
