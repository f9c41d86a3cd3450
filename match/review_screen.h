// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>

#include "match/review_state.h"

namespace match {

// What the review screen reads of a review besides its verbs (review.h).

// Whether every move of the review's match has been rated.
bool reviewComplete(const Review& review);

// Whether the record says the match was abandoned (Yes on the pause dialog).
bool reviewAbandoned(const Review& review);

// The turning point of the review's match (turningPoint, in
// review_summary.h), counted from 1, once every move is rated; nothing
// before that, for a draw, for a match without moves, or for an abandoned
// one: the table where it was left is no result a lead was kept to.
std::optional<std::size_t> reviewTurningPoint(const Review& review);

// Green's balls less red's on the table as the match ended.
int finalDifference(const Review& review);

}  // namespace match
