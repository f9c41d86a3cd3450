// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_texts.h"

#include <cstddef>

#include "match/match_record.h"
#include "match/review.h"
#include "match/review_screen.h"

namespace shell {

namespace {

// By side (green, red), then as the texts say.
constexpr int kSides = 2;

const char* const kLabelNames[match::kMoveLabels] = {"Best", "Good", "Inaccuracy", "Mistake",
                                                     "Blunder"};

const QString kOpeningOfNone = QStringLiteral("The opening: no move was played.");
const QString kOpeningOfOne = QStringLiteral("The opening: one move follows.");
const QString kOpeningOfMany = QStringLiteral("The opening: %1 moves follow.");

// %1 the move's number, %2 the match's moves, %3 the move, %4 the balls lost.
const char* const kRatedMoves[kSides][match::kMoveLabels] = {
    {"Move %1 of %2: green %3, the best move.",
     "Move %1 of %2: green %3, a good move: %4 balls lost.",
     "Move %1 of %2: green %3, an inaccuracy: %4 balls lost.",
     "Move %1 of %2: green %3, a mistake: %4 balls lost.",
     "Move %1 of %2: green %3, a blunder: %4 balls lost."},
    {"Move %1 of %2: red %3, the best move.", "Move %1 of %2: red %3, a good move: %4 balls lost.",
     "Move %1 of %2: red %3, an inaccuracy: %4 balls lost.",
     "Move %1 of %2: red %3, a mistake: %4 balls lost.",
     "Move %1 of %2: red %3, a blunder: %4 balls lost."},
};
const char* const kUnratedMoves[kSides] = {"Move %1 of %2: green %3, not rated yet.",
                                           "Move %1 of %2: red %3, not rated yet."};
const QString kBetter = QStringLiteral("Better: %1.");

const QString kTurningPointToCome =
    QStringLiteral("The turning point shows once every move is rated: %1 of %2 so far.");
const QString kNoMoves = QStringLiteral("No move was played: there is nothing to rate.");
const QString kDrawn = QStringLiteral("The match was drawn: no side kept a lead to the end.");
const QString kNoTurningPoint = QStringLiteral("No move turned the match for good.");
// By the mover of the turning move, then by the side that led from then on;
// %1 the move's number, %2 the move.
const char* const kTurningPoints[kSides][kSides] = {
    {"The turning point: move %1, green's %2; from then on green led.",
     "The turning point: move %1, green's %2; from then on red led."},
    {"The turning point: move %1, red's %2; from then on green led.",
     "The turning point: move %1, red's %2; from then on red led."},
};

const QString kMayTryAgain = QStringLiteral("Press T to try this move again.");
const char* const kPickAgain[kSides] = {
    "Try again: pick a green ball, then an empty cell within its reach.",
    "Try again: pick a red ball, then an empty cell within its reach."};
const QString kJudging = QStringLiteral("Your try %1 is being judged.");
const QString kAsGood = QStringLiteral("Your try %1 is as good as the best: well found.");
const QString kNotAsGood =
    QStringLiteral("Your try %1 is not as good: %2 balls lost. Try once more.");
const QString kBestShown = QStringLiteral(
    "Your try %1 is not as good either: %2 balls lost. The best move, %3, is framed in blue.");

const QString kKeys = QStringLiteral(
    "Left and Right step a move, Home and End go to the ends, a click on the graph goes to a "
    "move. T tries a mistake again. Esc or Enter leaves the review.");

int sideOf(match::Cell mover) {
    return mover == match::Cell::Green ? 0 : 1;
}

const match::ReplayedMove& moveAt(const match::Review& review, std::size_t number) {
    return review.match.moves[number - 1];
}

}  // namespace

QString moveWords(const match::CandidateMove& move) {
    // A hyphen that holds its cells together: a line of words never breaks
    // a move in two.
    const QChar nonBreakingHyphen(0x2011);
    return QString::fromStdString(match::cellText({move.fromX, move.fromY})) + nonBreakingHyphen +
           QString::fromStdString(match::cellText({move.toX, move.toY}));
}

QString ballsWords(double balls) {
    return QString::number(balls, 'f', 1);
}

QString labelName(match::MoveLabel label) {
    return QString::fromLatin1(kLabelNames[static_cast<int>(label)]);
}

QString currentMoveWords(const match::Review& review) {
    const std::size_t moves = review.match.moves.size();
    const std::size_t number = review.current;
    if (number == 0) {
        return moves == 0 ? kOpeningOfNone : moves == 1 ? kOpeningOfOne : kOpeningOfMany.arg(moves);
    }
    const match::ReplayedMove& played = moveAt(review, number);
    const int side = sideOf(played.mover);
    const std::optional<match::MoveRating>& rating = review.ratings[number - 1];
    if (!rating) {
        return QString::fromLatin1(kUnratedMoves[side])
            .arg(number)
            .arg(moves)
            .arg(moveWords(played.move));
    }
    const QString sentence =
        QString::fromLatin1(kRatedMoves[side][static_cast<int>(rating->label)]);
    QString words = sentence.arg(number).arg(moves).arg(moveWords(played.move));
    if (rating->label != match::MoveLabel::Best) {
        words = words.arg(ballsWords(rating->lostBalls));
    }
    if (rating->better) {
        words += QLatin1Char(' ') + kBetter.arg(moveWords(*rating->better));
    }
    return words;
}

QString turningPointWords(const match::Review& review) {
    const std::size_t moves = review.match.moves.size();
    if (moves == 0) {
        return kNoMoves;
    }
    if (!match::reviewComplete(review)) {
        return kTurningPointToCome.arg(match::ratedMoves(review)).arg(moves);
    }
    const int difference = match::finalDifference(review);
    const std::optional<std::size_t> turn = match::reviewTurningPoint(review);
    if (!turn) {
        return difference == 0 ? kDrawn : kNoTurningPoint;
    }
    const match::ReplayedMove& played = moveAt(review, *turn);
    const int leader = difference > 0 ? 0 : 1;
    return QString::fromLatin1(kTurningPoints[sideOf(played.mover)][leader])
        .arg(*turn)
        .arg(moveWords(played.move));
}

QString tryAgainWords(const match::Review& review) {
    const match::TryAgain& tryAgain = review.tryAgain;
    if (!tryAgain.active) {
        return match::mayTryAgain(review) ? kMayTryAgain : QString();
    }
    const match::ReplayedMove& played = moveAt(review, tryAgain.move);
    // A ball picked for the next try clears the last one from the table.
    if (!tryAgain.tried) {
        return QString::fromLatin1(kPickAgain[sideOf(played.mover)]);
    }
    const QString tried = moveWords(*tryAgain.tried);
    if (tryAgain.judging) {
        return kJudging.arg(tried);
    }
    const QString lost = ballsWords(tryAgain.lostBalls);
    switch (tryAgain.verdict) {
        case match::TryAgain::Verdict::AsGood:
            return kAsGood.arg(tried);
        case match::TryAgain::Verdict::NotAsGood:
            return kNotAsGood.arg(tried, lost);
        case match::TryAgain::Verdict::BestShown: {
            // No better move: the one played was the best.
            const std::optional<match::MoveRating>& rating = review.ratings[tryAgain.move - 1];
            const match::CandidateMove best =
                rating && rating->better ? *rating->better : played.move;
            return kBestShown.arg(tried, lost, moveWords(best));
        }
        case match::TryAgain::Verdict::None:
            break;
    }
    return kJudging.arg(tried);
}

QString reviewKeysWords() {
    return kKeys;
}

}  // namespace shell
