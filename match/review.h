// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <variant>

#include "match/board.h"
#include "match/match_record.h"
#include "match/review_analyst.h"
#include "match/review_state.h"

namespace match {

// What the player does in a review (Review, in review_state.h), and what the
// screen shows of it. The analysis runs on the Analyst; each verb that needs
// it is handed it.

// Plays the record again and starts rating its moves; the review stands at
// the opening. An error when the record cannot be played again.
std::variant<Review, ReplayError> openReview(const MatchRecord& record, Analyst& analyst);

// The arrows, Home and End, a click on the graph: to the table after move k
// (0 the opening), kept within the match. A try under way is given up.
void goToMove(Review& review, std::size_t k);
void stepReview(Review& review, int moves);  // +1, -1

// N and Shift+N: to the next (direction +1) or the previous (-1) move rated
// a mistake or a blunder, either side's; false, changing nothing, when the
// rated moves have none that way.
bool goToMistake(Review& review, int direction);

// The table the screen shows: during a try the position before the move
// tried again, with the last try played on it until the best move is shown;
// else the table after the current move.
Board shownTable(const Review& review);

// Whether move k (counted from 1) was played by a human at this table, whose
// match it is: green's against the computer, either side's for two players.
bool ownMove(const Review& review, std::size_t move);

// Whether T may start a try now: the current move is the player's own (a
// computer's mistake is not theirs to mend), rated a mistake or a blunder,
// and no try is under way.
bool mayTryAgain(const Review& review);
// T: the table goes back to the position before the current move, for the
// mover to choose again. False, changing nothing, when it may not.
bool startTryAgain(Review& review);

// A click on the review's table at cell (x, y) during a try: a ball of the
// mover's picks it (another one picks that instead); then an empty cell
// within its reach plays the try there and hands it to the analyst to be
// judged. Anything else is passed over, as is every click while a try is
// judged or once the best move is shown.
void tryAgainClick(Review& review, Analyst& analyst, int x, int y);

// Every tick: the ratings that came in, and the judgement of a try.
void reviewTick(Review& review, Analyst& analyst);

// How many moves have been rated.
std::size_t ratedMoves(const Review& review);

// Whether the ticks still have something to take in: a move not yet rated,
// or a try being judged. Without, the review's screen rests until the
// player does something.
bool reviewAwaitsAnalyst(const Review& review);

// The frames that the screen draws over the shown table.
struct ReviewFrame {
    enum class Shade {
        GreenMove,  // the move that led here, in its mover's colour
        RedMove,
        Better,  // the better move, in the hint's blue
        Picked,  // the ball picked for a try
    };
    int x = 1;
    int y = 1;
    Shade shade = Shade::GreenMove;

    bool operator==(const ReviewFrame&) const = default;
};
std::vector<ReviewFrame> reviewFrames(const Review& review);

}  // namespace match
