// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/review.h"

#include <algorithm>
#include <utility>

#include "match/moves.h"

namespace match {

namespace {

// To be called only during a try, when startTryAgain has set the move. It counts from 1, so move 3
// is moves[2].
const ReplayedMove& triedMove(const Review& review) {
    return review.match.moves[review.tryAgain.move - 1];
}

// Null stands for the opening (move 0), a move past the end and one not rated yet, so callers need
// a single test. The pointer leads into review.ratings.
const MoveRating* ratingOf(const Review& review, std::size_t move) {
    if (move == 0 || move > review.ratings.size() || !review.ratings[move - 1]) {
        return nullptr;
    }
    return &*review.ratings[move - 1];
}

void frameMove(std::vector<ReviewFrame>& frames, const CandidateMove& move,
               ReviewFrame::Shade shade) {
    frames.push_back({move.fromX, move.fromY, shade});
    frames.push_back({move.toX, move.toY, shade});
}

ReviewFrame::Shade shadeOf(Cell mover) {
    return mover == Cell::Green ? ReviewFrame::Shade::GreenMove : ReviewFrame::Shade::RedMove;
}

}  // namespace

std::variant<Review, ReplayError> openReview(const MatchRecord& record, Analyst& analyst) {
    std::variant<ReplayedMatch, ReplayError> replayed = replayRecord(record);
    if (const ReplayError* error = std::get_if<ReplayError>(&replayed)) {
        return *error;
    }
    Review review;
    review.record = record;
    review.match = std::move(std::get<ReplayedMatch>(replayed));
    // Each move gets an empty place before the analyst starts. reviewTick drops ratings that have
    // no place, and ratedMoves is measured against this size.
    review.ratings.resize(review.match.moves.size());
    analyst.start(review.match);
    return review;
}

void goToMove(Review& review, std::size_t k) {
    // Any k past the end lands on the last move, so stepReview and other callers need not check
    // the upper end.
    review.current = std::min(k, review.match.moves.size());
    review.tryAgain = {};
}

void stepReview(Review& review, int moves) {
    // Going back past the opening is caught before the sum is made unsigned. From 0, a step of -1
    // would become a huge number, which goToMove would cut down to the last move.
    if (moves < 0 && static_cast<std::size_t>(-moves) > review.current) {
        goToMove(review, 0);
        return;
    }
    goToMove(review, static_cast<std::size_t>(static_cast<long>(review.current) + moves));
}

bool goToMistake(Review& review, int direction) {
    const std::size_t moves = review.match.moves.size();
    // The current move itself is not tested, so repeated calls go on to the next one. Going back
    // from 4 looks at 3, 2 and 1, never at the opening. Unrated moves are passed over.
    for (std::size_t k = review.current; direction > 0 ? k < moves : k > 1;) {
        k = direction > 0 ? k + 1 : k - 1;
        const MoveRating* rating = ratingOf(review, k);
        // The comparison relies on the order of MoveLabel: Mistake and whatever is listed after it
        // count.
        if (rating != nullptr && rating->label >= MoveLabel::Mistake) {
            goToMove(review, k);
            return true;
        }
    }
    return false;
}

Board shownTable(const Review& review) {
    const TryAgain& attempt = review.tryAgain;
    if (!attempt.active) {
        return review.match.tableAfter(review.current);
    }
    const Board& before = triedMove(review).before;
    // Once the best move is shown it is shown where it can be played.
    if (!attempt.tried || attempt.verdict == TryAgain::Verdict::BestShown) {
        return before;
    }
    const CandidateMove& t = *attempt.tried;
    // The result can be used without a test because tryAgainClick keeps only a move that
    // replayMove accepted from this same position.
    return replayMove(before, {t.fromX, t.fromY}, {t.toX, t.toY}, review.match.tableSize)->after;
}

bool ownMove(const Review& review, std::size_t move) {
    return move >= 1 && move <= review.match.moves.size() &&
           (review.match.redPlayer == GameMode::TwoPlayers ||
            review.match.moves[move - 1].mover == Cell::Green);
}

// A move whose rating has not come in cannot be tried again yet. reviewFrames relies on this when
// it uses the rating during a try.
bool mayTryAgain(const Review& review) {
    const MoveRating* rating = ratingOf(review, review.current);
    return !review.tryAgain.active && rating != nullptr && rating->label >= MoveLabel::Mistake &&
           ownMove(review, review.current);
}

bool startTryAgain(Review& review) {
    if (!mayTryAgain(review)) {
        return false;
    }
    // Clearing the old attempt also sets the count of judged tries back, so each start allows two
    // tries before the best move is shown.
    review.tryAgain = {};
    review.tryAgain.active = true;
    review.tryAgain.move = review.current;
    return true;
}

void tryAgainClick(Review& review, Analyst& analyst, int x, int y) {
    TryAgain& attempt = review.tryAgain;
    // NotAsGood is not among these, so the player may pick and try once more after a first
    // failure.
    const bool over = attempt.verdict == TryAgain::Verdict::AsGood ||
                      attempt.verdict == TryAgain::Verdict::BestShown;
    if (!attempt.active || attempt.judging || over) {
        return;
    }
    const int n = review.match.tableSize;
    if (x < 1 || x > n || y < 1 || y > n) {
        return;
    }
    const ReplayedMove& original = triedMove(review);
    // Clicks are judged by the position before the move, even while the last try is shown played.
    // Picking a ball drops that try, and shownTable goes back to the position before it.
    if (original.before.at(x, y) == original.mover) {
        attempt.picked = CellName{x, y};
        attempt.tried.reset();
        return;
    }
    if (!attempt.picked) {
        return;
    }
    const std::optional<ReplayedMove> tried =
        replayMove(original.before, *attempt.picked, {x, y}, n);
    // The pick is kept after a cell that cannot be reached, so another cell can be clicked at
    // once.
    if (!tried) {
        return;
    }
    attempt.picked.reset();
    attempt.tried = tried->move;
    // While this is set further clicks are ignored, so only one try at a time waits for its
    // rating.
    attempt.judging = true;
    analyst.scoreTry(original.before, n, original.mover, tried->move);
}

void reviewTick(Review& review, Analyst& analyst) {
    for (const Analyst::Rated& rated : analyst.takeRated()) {
        // The analyst's move numbers index the ratings directly, from 0, unlike ratingOf, which
        // counts from 1.
        if (rated.move < review.ratings.size()) {
            review.ratings[rated.move] = rated.rating;
        }
    }
    TryAgain& attempt = review.tryAgain;
    if (!attempt.judging) {
        return;
    }
    const std::optional<MoveRating> rating = analyst.takeTriedRating();
    if (!rating) {
        return;
    }
    attempt.judging = false;
    ++attempt.judged;
    attempt.triedRating = *rating;
    // Giving the match away fails a try however few balls it lost.
    if (!rating->gaveMatchAway && asGoodAsBest(rating->lostBalls)) {
        attempt.verdict = TryAgain::Verdict::AsGood;
    } else {
        // The count has already been raised for this try, so the first failure gives NotAsGood and
        // the second shows the best move.
        attempt.verdict =
            attempt.judged >= 2 ? TryAgain::Verdict::BestShown : TryAgain::Verdict::NotAsGood;
    }
}

bool reviewAwaitsAnalyst(const Review& review) {
    return review.tryAgain.judging || ratedMoves(review) < review.ratings.size();
}

std::size_t ratedMoves(const Review& review) {
    return static_cast<std::size_t>(
        std::count_if(review.ratings.begin(), review.ratings.end(),
                      [](const std::optional<MoveRating>& rating) { return rating.has_value(); }));
}

std::vector<ReviewFrame> reviewFrames(const Review& review) {
    std::vector<ReviewFrame> frames;
    const TryAgain& attempt = review.tryAgain;
    // A try returns its own frames early, so the better move stays hidden until the verdict is
    // BestShown.
    if (attempt.active) {
        const ReplayedMove& original = triedMove(review);
        const bool bestShown = attempt.verdict == TryAgain::Verdict::BestShown;
        if (attempt.tried && !bestShown) {
            frameMove(frames, *attempt.tried, shadeOf(original.mover));
        }
        if (attempt.picked) {
            frames.push_back(
                {attempt.picked->column, attempt.picked->row, ReviewFrame::Shade::Picked});
        }
        const MoveRating* rating = ratingOf(review, attempt.move);
        // The rating is there because a try starts only on a rated move, but it may hold no better
        // move.
        if (bestShown && rating->better) {
            frameMove(frames, *rating->better, ReviewFrame::Shade::Better);
        }
        return frames;
    }
    if (review.current == 0) {
        return frames;
    }
    // The table after move k was led to by moves[k - 1]; the opening has no such move and returned
    // above without frames.
    const ReplayedMove& played = review.match.moves[review.current - 1];
    frameMove(frames, played.move, shadeOf(played.mover));
    if (const MoveRating* rating = ratingOf(review, review.current); rating && rating->better) {
        frameMove(frames, *rating->better, ReviewFrame::Shade::Better);
    }
    return frames;
}

}  // namespace match
