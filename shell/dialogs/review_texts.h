// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "match/candidate_move.h"
#include "match/move_rating.h"
#include "match/review_state.h"

namespace shell {

// What the review screen says in words, each a whole sentence or more. Cells
// are named as a record names them: columns a, b, ... and rows 1, 2, ...
// from the top.

// A text of the review screen (marked in its context, "shell::ReviewScreen")
// in the player's language, whichever of its parts shows it.
QString reviewScreenText(const char* text);

// "c4-e6", with a hyphen that no line breaks at.
QString moveWords(const match::CandidateMove& move);

// A loss in balls, to a tenth: "2.5".
QString ballsWords(double balls);

// The label's name as the summary's table heads its row: "Mistake".
QString labelName(match::MoveLabel label);

// The move that led to the table shown, its rating and the better move:
// "Move 12 of 48: red c4-e6, a mistake: 2.5 balls lost. Better: d3-d4."
QString currentMoveWords(const match::Review& review);

// The turning point once every move is rated, or how far the analysis is.
QString turningPointWords(const match::Review& review);

// What T does here, or how the try under way stands.
QString tryAgainWords(const match::Review& review);

// The keys of the review.
QString reviewKeysWords();

// The graph's edge on the side's half: "Green ahead by 12".
QString aheadWords(match::Cell side, int balls);

}  // namespace shell
