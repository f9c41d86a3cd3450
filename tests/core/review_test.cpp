// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A review: a record played again, its moves rated, the turning point found
// and a mistake tried again.
#include "match/review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "match/board_search.h"
#include "match/review_screen.h"
#include "match/review_summary.h"
#include "tests/support/inline_analyst.h"
#include "tests/support/table_rows.h"

namespace {

using match::Cell;
using match::MatchRecord;
using match::ReplayError;
using match::ReviewFrame;
using match::TryAgain;
using testing_support::InlineAnalyst;
using testing_support::moveOf;

MatchRecord recordOf(const std::string& text) {
    return std::get<MatchRecord>(match::parseRecord(text));
}

const std::string kHeaders5 =
    "# red: human\n# size: 5\n# style: Default\n# holes: none\n# result: green\n";

// Red begins (a1 is green's, a5 red's); green copies; red jumps from e1 to
// c2, converting b2; a wipe takes e5's green ball; green's copy to a2 takes
// b2 back.
const std::string kShortMatch = kHeaders5 + "a5-b4\na1-b2\ne1-c2\nx e5\na1-a2\n";

TEST(MatchReplay, PlaysTheRecordAgainWithWhoeverOwnedTheBall) {
    const auto replayed = match::replayRecord(recordOf(kShortMatch));
    ASSERT_TRUE(std::holds_alternative<match::ReplayedMatch>(replayed));
    const match::ReplayedMatch& m = std::get<match::ReplayedMatch>(replayed);
    ASSERT_EQ(m.moves.size(), 4U);
    EXPECT_EQ(m.moves[0].mover, Cell::Red);
    EXPECT_EQ(m.moves[1].mover, Cell::Green);
    EXPECT_EQ(m.moves[2].mover, Cell::Red);
    EXPECT_EQ(m.moves[3].mover, Cell::Green);
    // The jump left e1; the wipe took e5's green ball after red's move.
    EXPECT_EQ(m.moves[2].afterMove.at(5, 1), Cell::Empty);
    EXPECT_EQ(m.moves[2].afterMove.at(5, 5), Cell::Green);
    EXPECT_EQ(m.moves[2].after.at(5, 5), Cell::Empty);
    EXPECT_EQ(m.moves[3].before, m.moves[2].after);
    EXPECT_EQ(m.moves[2].after.at(2, 2), Cell::Red);
    const match::Board& last = m.tableAfter(4);
    for (const auto& [x, y] : {std::pair{1, 1}, {1, 2}, {2, 2}}) {
        EXPECT_EQ(last.at(x, y), Cell::Green) << x << ", " << y;
    }
    EXPECT_EQ(match::countBalls(last, 5).green, 3);
    EXPECT_EQ(match::countBalls(last, 5).red, 3);
    EXPECT_EQ(m.tableAfter(0), m.opening);
}

TEST(MatchReplay, AStepTheRulesForbidIsNamed) {
    const struct {
        const char* name;
        std::string record;
        std::size_t step;
    } cases[] = {
        {"no ball there", kHeaders5 + "c3-c4\n", 1},
        {"onto a hole", "# red: human\n# size: 5\n# style: Holed\n# holes: c1 b2 d3 c4 b5\na1-b2\n",
         1},
        {"onto a ball", kHeaders5 + "a1-b2\ne1-c3\na1-b2\n", 3},
        {"beyond a 5 x 5 table", kHeaders5 + "a1-b2\ne5-f6\n", 2},
        {"a wipe of a hole",
         "# red: human\n# size: 5\n# style: Holed\n# holes: c1 b2 d3 c4 b5\nx b2\n", 1},
        {"no table size", "# red: human\n# style: Default\na1-b2\n", 0},
        {"a hole off the table", "# red: Hard\n# size: 5\n# style: Holed\n# holes: g7\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto replayed = match::replayRecord(recordOf(c.record));
        ASSERT_TRUE(std::holds_alternative<ReplayError>(replayed));
        EXPECT_EQ(std::get<ReplayError>(replayed).step, c.step);
    }
}

TEST(TurningPoint, IsTheMoveAfterWhichTheWinnersLeadStayed) {
    const struct {
        const char* name;
        std::vector<double> greenValues;
        int finalDifference;
        std::optional<std::size_t> turn;
    } cases[] = {
        {"led throughout", {1, 2, 3}, 5, 1},
        {"swung once", {1, 2, -1, -3, -2}, -4, 3},
        {"swung twice", {-1, 2, -1, 3, 4}, 6, 4},
        {"level is no lead", {2, 0, 1}, 3, 3},
        {"a draw", {1, -1}, 0, std::nullopt},
        {"no move", {}, 2, std::nullopt},
        {"the clock, not a move", {1, 2}, -1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(match::turningPoint(c.greenValues, c.finalDifference), c.turn) << c.name;
    }
}

// The table of the rating tests as a match's last move: green's jump from
// a3 to c3 throws a won match away.
match::Review reviewOfTheThrownMatch(InlineAnalyst& analyst) {
    const testing_support::Table table =
        testing_support::tableOf({"GGGGG", "GGGGG", "GG.RR", "RRRRR", "RRRRR"});
    match::ReplayedMatch replayed;
    replayed.tableSize = 5;
    replayed.opening = table.board;
    const match::CandidateMove thrown = moveOf(1, 3, 3, 3);
    const std::optional<match::ReplayedMove> move =
        match::replayMove(table.board, {1, 3}, {3, 3}, 5);
    replayed.moves.push_back(*move);
    match::Review review;
    review.match = replayed;
    review.ratings.resize(1);
    analyst.start(replayed);
    match::reviewTick(review, analyst);
    EXPECT_EQ(review.match.moves[0].move, thrown);
    return review;
}

TEST(TryAgain, StartsOnlyAtAMistakeAndPlaysTheTriesOnThePositionBefore) {
    InlineAnalyst analyst;
    match::Review review = reviewOfTheThrownMatch(analyst);
    EXPECT_FALSE(match::startTryAgain(review)) << "not at the opening";
    match::goToMove(review, 1);
    ASSERT_EQ(review.ratings[0]->label, match::MoveLabel::Blunder);
    ASSERT_TRUE(match::startTryAgain(review));
    EXPECT_FALSE(match::mayTryAgain(review)) << "one try at a time";
    EXPECT_EQ(match::shownTable(review), review.match.moves[0].before);

    // A red ball, an empty cell before any pick: nothing.
    match::tryAgainClick(review, analyst, 4, 4);
    match::tryAgainClick(review, analyst, 3, 3);
    EXPECT_FALSE(review.tryAgain.picked);
    EXPECT_EQ(analyst.tries, 0);
    // Green picks a2, then a3 instead, then c3 out of its reach would be
    // passed over; it jumps from b1 to c3, two balls worse than the best.
    match::tryAgainClick(review, analyst, 1, 2);
    match::tryAgainClick(review, analyst, 1, 3);
    EXPECT_EQ(match::reviewFrames(review),
              (std::vector<ReviewFrame>{{1, 3, ReviewFrame::Shade::Picked}}));
    match::tryAgainClick(review, analyst, 1, 2);
    match::tryAgainClick(review, analyst, 3, 3);
    ASSERT_TRUE(review.tryAgain.judging);
    match::tryAgainClick(review, analyst, 2, 2);
    EXPECT_FALSE(review.tryAgain.picked) << "no clicks while judging";
    match::reviewTick(review, analyst);
    EXPECT_EQ(review.tryAgain.verdict, TryAgain::Verdict::NotAsGood);
    EXPECT_DOUBLE_EQ(review.tryAgain.triedRating.lostBalls, 2.0);
    EXPECT_EQ(match::shownTable(review).at(1, 2), Cell::Empty) << "the try is on the table";

    // The second try throws the match away again: the best move is shown.
    match::tryAgainClick(review, analyst, 1, 3);
    match::tryAgainClick(review, analyst, 3, 3);
    match::reviewTick(review, analyst);
    EXPECT_EQ(review.tryAgain.verdict, TryAgain::Verdict::BestShown);
    EXPECT_TRUE(review.tryAgain.triedRating.gaveMatchAway);
    // The best move, a copy onto c3, is framed where it can be played.
    EXPECT_EQ(match::shownTable(review), review.match.moves[0].before);
    const std::vector<ReviewFrame> frames = match::reviewFrames(review);
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[1], (ReviewFrame{3, 3, ReviewFrame::Shade::Better}));
    EXPECT_EQ(frames[0].shade, ReviewFrame::Shade::Better);
    EXPECT_EQ(match::shownTable(review).at(frames[0].x, frames[0].y), Cell::Green);
    match::tryAgainClick(review, analyst, 2, 2);
    EXPECT_FALSE(review.tryAgain.picked) << "the try is over";

    // Stepping gives the try up.
    match::stepReview(review, -1);
    EXPECT_FALSE(review.tryAgain.active);
    EXPECT_EQ(match::shownTable(review), review.match.opening);
}

TEST(TryAgain, TheBestMoveOnTheFirstTryIsAsGood) {
    InlineAnalyst analyst;
    match::Review review = reviewOfTheThrownMatch(analyst);
    match::goToMove(review, 1);
    ASSERT_TRUE(match::startTryAgain(review));
    match::tryAgainClick(review, analyst, 2, 3);
    match::tryAgainClick(review, analyst, 3, 3);
    match::reviewTick(review, analyst);
    EXPECT_EQ(review.tryAgain.verdict, TryAgain::Verdict::AsGood);
    EXPECT_EQ(review.tryAgain.triedRating.lostBalls, 0.0);
}

// A real match's worth of moves: the opening of a 7 x 7 match the search
// plays against itself.
MatchRecord selfPlayedRecord(int moves) {
    std::string text = "# red: Hard\n# size: 7\n# style: Default\n# holes: none\n";
    testing_support::Table table = testing_support::tableOf(
        {"G.....R", ".......", ".......", ".......", ".......", ".......", "R.....G"});
    search::Budget budget = match::reviewBudget();
    budget.maxNodes = 3000;
    Cell side = Cell::Green;
    for (int i = 0; i < moves; ++i) {
        const match::SearchedMove found = match::searchMove(table.board, 7, side, budget);
        const match::CandidateMove m = *found.move;
        text += match::cellText({m.fromX, m.fromY}) + "-" + match::cellText({m.toX, m.toY}) + "\n";
        table.board = match::replayMove(table.board, {m.fromX, m.fromY}, {m.toX, m.toY}, 7)->after;
        side = match::opponentOf(side);
    }
    return recordOf(text);
}

// The worker threads rate every move as a rating on its own would, however
// the moves fall to them, and stopping them leaves nothing behind.
TEST(ReviewAnalyst, ThreadsRateEveryMoveAsOneRatingAlone) {
    const MatchRecord record = selfPlayedRecord(10);
    search::Budget budget = match::reviewBudget();
    budget.maxNodes = 6000;
    InlineAnalyst alone(budget.maxNodes);
    match::ThreadedAnalyst threads(budget, 2);
    auto first = match::openReview(record, alone);
    auto second = match::openReview(record, threads);
    ASSERT_TRUE(std::holds_alternative<match::Review>(first));
    ASSERT_TRUE(std::holds_alternative<match::Review>(second));
    match::Review& expected = std::get<match::Review>(first);
    match::Review& review = std::get<match::Review>(second);
    match::reviewTick(expected, alone);
    ASSERT_EQ(match::ratedMoves(expected), 10U);
    while (match::ratedMoves(review) < 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        match::reviewTick(review, threads);
    }
    EXPECT_EQ(review.ratings, expected.ratings);

    // Started again and stopped at once: what was under way never arrives.
    threads.start(review.match);
    threads.stop();
    EXPECT_TRUE(threads.takeRated().empty());
}

// A thrown-away match counts in the average as the least blunder does, so
// that one such move does not drown a side's other moves.
TEST(ReviewSummary, CountsEachSidesLabelsAndAnAverageNoOneMoveSwamps) {
    match::ReplayedMatch replayed = std::get<match::ReplayedMatch>(
        match::replayRecord(recordOf(kShortMatch)));  // red, green, red, green
    const auto rated = [](double lost, bool gaveAway = false) {
        match::MoveRating rating;
        rating.lostBalls = lost;
        rating.gaveMatchAway = gaveAway;
        rating.label = gaveAway ? match::MoveLabel::Blunder : match::labelOfLoss(lost);
        return std::optional<match::MoveRating>(rating);
    };
    const std::vector<std::optional<match::MoveRating>> ratings = {rated(1.5), rated(25.0, true),
                                                                   rated(7.0), std::nullopt};
    const match::ReviewSummary summary = match::summariseReview(replayed, ratings);
    EXPECT_EQ(summary.green.rated, 1) << "its second move not rated yet";
    EXPECT_DOUBLE_EQ(summary.green.averageLoss, 5.0);
    EXPECT_EQ(summary.green.labels[static_cast<std::size_t>(match::MoveLabel::Blunder)], 1);
    EXPECT_EQ(summary.red.rated, 2);
    EXPECT_DOUBLE_EQ(summary.red.averageLoss, (1.5 + 5.0) / 2);
    EXPECT_EQ(summary.red.labels[static_cast<std::size_t>(match::MoveLabel::Inaccuracy)], 1);
    EXPECT_EQ(summary.red.labels[static_cast<std::size_t>(match::MoveLabel::Blunder)], 1);
}

// T is offered at the mistakes of whoever sat at the table: green's against
// the computer, both sides' for two players; never at the opening.
TEST(TryAgain, IsOfferedOnlyAtTheMistakesOfThePlayerWhoseMatchItIs) {
    const struct {
        const char* red;
        bool greensOwn;
        bool redsOwn;
    } cases[] = {{"human", true, true}, {"Easy", true, false}, {"Hard", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        std::string text = kShortMatch;
        text.replace(text.find("human"), 5, c.red);
        match::Review review;
        review.record = recordOf(text);
        review.match = std::get<match::ReplayedMatch>(match::replayRecord(review.record));
        match::MoveRating mistake;
        mistake.label = match::MoveLabel::Mistake;
        mistake.lostBalls = 3.0;
        review.ratings.assign(review.match.moves.size(), mistake);
        EXPECT_FALSE(match::ownMove(review, 0));
        EXPECT_EQ(match::ownMove(review, 1), c.redsOwn);  // red began
        EXPECT_EQ(match::ownMove(review, 2), c.greensOwn);
        for (std::size_t move = 1; move <= 4; ++move) {
            match::goToMove(review, move);
            EXPECT_EQ(match::mayTryAgain(review), match::ownMove(review, move)) << move;
        }
        review.ratings[1]->label = match::MoveLabel::Inaccuracy;
        match::goToMove(review, 2);
        EXPECT_FALSE(match::mayTryAgain(review)) << "an inaccuracy";
    }
}

// N and Shift+N: either side's mistakes and blunders, the unrated and the
// lesser passed over; nothing changes at the last one.
TEST(GoToMistake, StepsToTheNextAndThePreviousMistakeOfEitherSide) {
    match::Review review;
    review.match = std::get<match::ReplayedMatch>(match::replayRecord(recordOf(kShortMatch)));
    const auto rated = [](match::MoveLabel label) {
        match::MoveRating rating;
        rating.label = label;
        return std::optional<match::MoveRating>(rating);
    };
    review.ratings = {rated(match::MoveLabel::Blunder), rated(match::MoveLabel::Inaccuracy),
                      std::nullopt, rated(match::MoveLabel::Mistake)};
    const struct {
        std::size_t from;
        int direction;
        std::optional<std::size_t> to;
    } cases[] = {{0, 1, 1},
                 {1, 1, 4},
                 {2, 1, 4},
                 {4, 1, std::nullopt},
                 {4, -1, 1},
                 {1, -1, std::nullopt},
                 {0, -1, std::nullopt}};
    for (const auto& c : cases) {
        match::goToMove(review, c.from);
        EXPECT_EQ(match::goToMistake(review, c.direction), c.to.has_value())
            << c.from << " " << c.direction;
        EXPECT_EQ(review.current, c.to.value_or(c.from)) << c.from << " " << c.direction;
    }
}

// An abandoned match stopped where the player left it: no lead was kept to
// a result, and the review names no move that turned it.
TEST(TurningPoint, AnAbandonedMatchHasNone) {
    for (const char* result : {"green", "abandoned"}) {
        std::string text = kHeaders5 + "a1-b2\n";  // green one ball up
        text.replace(text.find("result: green"), 13, std::string("result: ") + result);
        match::Review review;
        review.record = recordOf(text);
        review.match = std::get<match::ReplayedMatch>(match::replayRecord(review.record));
        match::MoveRating rating;
        rating.greenValue = 1.0;
        review.ratings.assign(review.match.moves.size(), rating);
        EXPECT_EQ(match::reviewAbandoned(review), std::string(result) == "abandoned");
        EXPECT_EQ(match::reviewTurningPoint(review).has_value(), !match::reviewAbandoned(review))
            << result;
    }
}

}  // namespace
