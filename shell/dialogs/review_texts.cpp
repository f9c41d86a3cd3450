// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstddef>

#include "match/match_record.h"
#include "match/review.h"
#include "match/review_screen.h"

namespace shell {

namespace {

QString translated(const char* text) {
    return reviewScreenText(text);
}

// By side (green, red), then as the texts say.
constexpr int kSides = 2;

//: The labels of a move's rating, as the summary's rows name them.
const char* const kLabelNames[match::kMoveLabels] = {
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Best"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Good"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Inaccuracy"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Mistake"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Blunder")};

//: The review at the table before the first move.
const char* const kOpeningOfNone =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "The opening: no move was played.");
const char* const kOpeningOfOne =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "The opening: one move follows.");
//: %1 is the number of moves, two or more.
const char* const kOpeningOfMany =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "The opening: %1 moves follow.");

// %1 the move's number, %2 the match's moves, %3 the move, %4 the balls lost.
const char* const kRatedMoves[kSides][match::kMoveLabels] = {
    {//: The move shown and its rating. %1 is its number, %2 the match's moves,
     //: %3 the move as "c4-e6" (from, to).
     QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: green %3, the best move."),
     //: %4 is the balls the move lost against the best one, to a tenth: "2.5".
     QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "Move %1 of %2: green %3, a good move: %4 balls lost."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "Move %1 of %2: green %3, an inaccuracy: %4 balls lost."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: green %3, a mistake: %4 balls lost."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "Move %1 of %2: green %3, a blunder: %4 balls lost.")},
    {QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: red %3, the best move."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: red %3, a good move: %4 balls lost."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "Move %1 of %2: red %3, an inaccuracy: %4 balls lost."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: red %3, a mistake: %4 balls lost."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: red %3, a blunder: %4 balls lost.")},
};
const char* const kGaveAwayMoves[kSides] = {
    //: A move that threw away a result the search had proved: a won match no
    //: longer won, or an open one lost. Said so, not in balls.
    QT_TRANSLATE_NOOP("shell::ReviewScreen",
                      "Move %1 of %2: green %3, a blunder: it gave the match away."),
    QT_TRANSLATE_NOOP("shell::ReviewScreen",
                      "Move %1 of %2: red %3, a blunder: it gave the match away.")};
const char* const kUnratedMoves[kSides] = {
    //: The move shown while the analysis has not come to it yet.
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: green %3, not rated yet."),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Move %1 of %2: red %3, not rated yet.")};
//: After the move's rating: the move that would have been better, as "d3-d4".
const char* const kBetter = QT_TRANSLATE_NOOP("shell::ReviewScreen", "Better: %1.");

//: While the analysis runs. %1 is the moves rated so far, %2 all the match's moves.
const char* const kTurningPointToCome = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen", "The turning point shows once every move is rated: %1 of %2 so far.");
const char* const kNoMoves =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "No move was played: there is nothing to rate.");
const char* const kDrawn = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen", "The match was drawn: no side kept a lead to the end.");
const char* const kNoTurningPoint =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "No move turned the match for good.");
//: A match left with Yes on the pause dialog has no result to have turned.
const char* const kAbandonedNoTurningPoint =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "The match was abandoned: no move decided it.");
// By the mover of the turning move, then by the side that led from then on;
// %1 the move's number, %2 the move.
const char* const kTurningPoints[kSides][kSides] = {
    {//: The move after which one side led to the end. %1 is its number, %2 the
     //: move as "c4-e6".
     QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "The turning point: move %1, green's %2; from then on green led."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "The turning point: move %1, green's %2; from then on red led.")},
    {QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "The turning point: move %1, red's %2; from then on green led."),
     QT_TRANSLATE_NOOP("shell::ReviewScreen",
                       "The turning point: move %1, red's %2; from then on red led.")},
};

//: Under a mistake or a blunder: T lets the player play that move again.
const char* const kMayTryAgain =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Press T to try this move again.");
const char* const kPickAgain[kSides] = {
    QT_TRANSLATE_NOOP("shell::ReviewScreen",
                      "Try again: pick a green ball, then an empty cell within its reach."),
    QT_TRANSLATE_NOOP("shell::ReviewScreen",
                      "Try again: pick a red ball, then an empty cell within its reach.")};
//: What T does at a move that is not a mistake of the player's own.
const char* const kTryAtOpening = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen", "Step to a move: at a mistake of yours, T lets you try it again.");
const char* const kTryWaitsForRating =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "T waits for this move's rating.");
const char* const kTryNotYours = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen", "The computer's move: T tries only your own mistakes again.");
const char* const kTryBest =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "The best move: there is nothing to try again.");
const char* const kTryCloseEnough = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen", "Close to the best: T is kept for mistakes and blunders.");
//: %1 is the move the player tried, as "c4-e6"; the analysis is rating it.
const char* const kJudging =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Your try %1 is being judged.");
const char* const kAsGood =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Your try %1 is as good as the best: well found.");
//: %1 is the move tried, %2 the balls it loses against the best move: "2.5".
const char* const kNotAsGood = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen", "Your try %1 is not as good: %2 balls lost. Try once more.");
//: %1 is the move tried: it throws away a result the best move kept.
const char* const kNotAsGoodGaveAway = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen", "Your try %1 is not as good: it gives the match away. Try once more.");
//: After the second try: %2 is the best move, now framed on the table.
const char* const kBestShownGaveAway =
    QT_TRANSLATE_NOOP("shell::ReviewScreen",
                      "Your try %1 gives the match away too. The best move, %2, is framed in "
                      "blue.");
//: After the second try: %3 is the best move, now framed on the table.
const char* const kBestShown =
    QT_TRANSLATE_NOOP("shell::ReviewScreen",
                      "Your try %1 is not as good either: %2 balls lost. The best move, %3, is "
                      "framed in blue.");

//: The review's keys, under the texts; the keys named as on the keyboard.
const char* const kKeys = QT_TRANSLATE_NOOP(
    "shell::ReviewScreen",
    "Left and Right step a move, N and Shift+N go to the next and the previous mistake, Home "
    "and End to the ends; a click on the list or the graph goes to a move. T tries a mistake "
    "of yours again. Esc or Enter leaves the review.");

// By the side ahead; %1 the balls at the graph's edge.
const char* const kAhead[kSides] = {
    //: The graph's top and bottom edges: a side's lead there, %1 a number of balls.
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Green ahead by %1"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Red ahead by %1")};

int sideOf(match::Cell mover) {
    return mover == match::Cell::Green ? 0 : 1;
}

const match::ReplayedMove& moveAt(const match::Review& review, std::size_t number) {
    return review.match.moves[number - 1];
}

// What T offers when no try is under way: a word at every move, so that the
// player learns where a try may be had.
const char* tryAgainOffer(const match::Review& review) {
    if (review.current == 0) {
        return kTryAtOpening;
    }
    const std::optional<match::MoveRating>& rating = review.ratings[review.current - 1];
    if (!rating) {
        return kTryWaitsForRating;
    }
    if (!match::ownMove(review, review.current)) {
        return kTryNotYours;
    }
    if (rating->label == match::MoveLabel::Best) {
        return kTryBest;
    }
    return match::mayTryAgain(review) ? kMayTryAgain : kTryCloseEnough;
}

}  // namespace

QString reviewScreenText(const char* text) {
    return QCoreApplication::translate("shell::ReviewScreen", text);
}

QString moveWords(const match::CandidateMove& move) {
    // A hyphen that holds its cells together: a line of words never breaks
    // a move in two.
    const QChar nonBreakingHyphen(0x2011);
    return QString::fromStdString(match::cellText({move.fromX, move.fromY})) + nonBreakingHyphen +
           QString::fromStdString(match::cellText({move.toX, move.toY}));
}

QString ballsWords(double balls) {
    return QLocale().toString(balls, 'f', 1);
}

QString labelName(match::MoveLabel label) {
    return translated(kLabelNames[static_cast<int>(label)]);
}

QString currentMoveWords(const match::Review& review) {
    const std::size_t moves = review.match.moves.size();
    const std::size_t number = review.current;
    if (number == 0) {
        return moves == 0   ? translated(kOpeningOfNone)
               : moves == 1 ? translated(kOpeningOfOne)
                            : translated(kOpeningOfMany).arg(moves);
    }
    const match::ReplayedMove& played = moveAt(review, number);
    const int side = sideOf(played.mover);
    const std::optional<match::MoveRating>& rating = review.ratings[number - 1];
    if (!rating) {
        return translated(kUnratedMoves[side]).arg(number).arg(moves).arg(moveWords(played.move));
    }
    const QString sentence =
        translated(rating->gaveMatchAway ? kGaveAwayMoves[side]
                                         : kRatedMoves[side][static_cast<int>(rating->label)]);
    QString words = sentence.arg(number).arg(moves).arg(moveWords(played.move));
    if (rating->label != match::MoveLabel::Best && !rating->gaveMatchAway) {
        words = words.arg(ballsWords(rating->lostBalls));
    }
    if (rating->better) {
        words += QLatin1Char(' ') + translated(kBetter).arg(moveWords(*rating->better));
    }
    return words;
}

QString turningPointWords(const match::Review& review) {
    const std::size_t moves = review.match.moves.size();
    if (moves == 0) {
        return translated(kNoMoves);
    }
    if (!match::reviewComplete(review)) {
        return translated(kTurningPointToCome).arg(match::ratedMoves(review)).arg(moves);
    }
    if (match::reviewAbandoned(review)) {
        return translated(kAbandonedNoTurningPoint);
    }
    const int difference = match::finalDifference(review);
    const std::optional<std::size_t> turn = match::reviewTurningPoint(review);
    if (!turn) {
        return translated(difference == 0 ? kDrawn : kNoTurningPoint);
    }
    const match::ReplayedMove& played = moveAt(review, *turn);
    const int leader = difference > 0 ? 0 : 1;
    return translated(kTurningPoints[sideOf(played.mover)][leader])
        .arg(*turn)
        .arg(moveWords(played.move));
}

QString tryAgainWords(const match::Review& review) {
    const match::TryAgain& tryAgain = review.tryAgain;
    if (!tryAgain.active) {
        return translated(tryAgainOffer(review));
    }
    const match::ReplayedMove& played = moveAt(review, tryAgain.move);
    // A ball picked for the next try clears the last one from the table.
    if (!tryAgain.tried) {
        return translated(kPickAgain[sideOf(played.mover)]);
    }
    const QString tried = moveWords(*tryAgain.tried);
    if (tryAgain.judging) {
        return translated(kJudging).arg(tried);
    }
    const match::MoveRating& judged = tryAgain.triedRating;
    const QString lost = ballsWords(judged.lostBalls);
    switch (tryAgain.verdict) {
        case match::TryAgain::Verdict::AsGood:
            return translated(kAsGood).arg(tried);
        case match::TryAgain::Verdict::NotAsGood:
            return judged.gaveMatchAway ? translated(kNotAsGoodGaveAway).arg(tried)
                                        : translated(kNotAsGood).arg(tried, lost);
        case match::TryAgain::Verdict::BestShown: {
            // No better move: the one played was the best.
            const std::optional<match::MoveRating>& rating = review.ratings[tryAgain.move - 1];
            const QString best =
                moveWords(rating && rating->better ? *rating->better : played.move);
            return judged.gaveMatchAway ? translated(kBestShownGaveAway).arg(tried, best)
                                        : translated(kBestShown).arg(tried, lost, best);
        }
        case match::TryAgain::Verdict::None:
            break;
    }
    return translated(kJudging).arg(tried);
}

QString reviewKeysWords() {
    return translated(kKeys);
}

QString aheadWords(match::Cell side, int balls) {
    return translated(kAhead[sideOf(side)]).arg(balls);
}

}  // namespace shell
