// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/turn_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/frame_tick.h"

#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::GameMode;
using match::TurnPhase;
using testing_support::kGreenFrame;
using testing_support::kRedFrame;
using testing_support::MatchFixture;

// The 5 x 5 opening: green on (1, 1) and (5, 5), red on (1, 5) and (5, 1).

TEST(TwoPlayers, TheLastPixelColumnBelongsToTheBlockedRing) {
    MatchFixture m;
    match::boardClicked(m.game, 400, 360);  // cell (6, 5), beside green's (5, 5)
    EXPECT_EQ(m.phase(), TurnPhase::GreenToPick);
    EXPECT_FALSE(m.game.state.ballPicked);
    match::boardClicked(m.game, 399, 360);  // cell (5, 5)
    EXPECT_EQ(m.phase(), TurnPhase::GreenPicked);
    EXPECT_EQ(m.frameAt(5, 5), kGreenFrame);
    EXPECT_TRUE(m.game.state.boardTouched);
}

TEST(TwoPlayers, AJumpEmptiesItsSourceAndConvertsAroundItsTarget) {
    MatchFixture m;
    m.put(Cell::Red, {{4, 3}, {2, 1}});
    m.click(1, 1);
    m.click(3, 2);
    const match::Board& b = m.game.board;
    EXPECT_EQ(b.at(1, 1), Cell::Empty);
    EXPECT_EQ(b.at(3, 2), Cell::Green);
    EXPECT_EQ(b.at(4, 3), Cell::Green);
    EXPECT_EQ(b.at(2, 1), Cell::Green);
    EXPECT_EQ(b.at(5, 1), Cell::Red) << "two steps from the target";
    EXPECT_EQ(m.phase(), TurnPhase::RedToPick);
    EXPECT_EQ(m.frameAt(1, 1), render::kBoardBackground);
    EXPECT_EQ(m.game.canvas.pixel(40, 40), render::kBoardBackground) << "source ball erased";
    EXPECT_TRUE(b.isConsistent(5));
}

// Each move is told once as it lands, with the balls it turned in the order
// the conversion found them and the points after it; a pick, an unpick and a
// refused target tell nothing.
TEST(TwoPlayers, EachMoveIsReportedOnceWithWhatItTurned) {
    using match::MoveKind;
    using match::MoveReport;
    MatchFixture m;
    m.put(Cell::Red, {{4, 3}, {2, 1}});
    m.click(1, 1);
    m.click(1, 1);  // unpicked
    m.click(1, 1);
    m.click(1, 4);  // out of reach
    m.click(3, 2);
    m.click(5, 1);
    m.click(4, 2);
    const std::vector<MoveReport> expected = {
        {Cell::Green, MoveKind::Jump, {1, 1}, {3, 2}, {{2, 1}, {4, 3}}, 4, 2},
        {Cell::Red, MoveKind::Copy, {5, 1}, {4, 2}, {{3, 2}, {4, 3}}, 2, 5},
    };
    EXPECT_EQ(m.frontend.moves, expected);
}

TEST(TwoPlayers, EveryMoveIsShownOnTheBoardAtOnce) {
    // A copy and a jump: the second click presents the new position itself,
    // the next frame tick only redraws into the picture.
    for (auto [x, y] : {std::pair{2, 2}, {3, 3}}) {
        MatchFixture m;
        m.click(1, 1);
        const int presented = m.frontend.presentations;
        m.click(x, y);
        ASSERT_EQ(m.game.board.at(x, y), Cell::Green) << x << "," << y;
        EXPECT_GT(m.frontend.presentations, presented) << x << "," << y;
    }
}

TEST(TwoPlayers, AnOccupiedTargetOrAnotherOwnBallChangesNothing) {
    MatchFixture m;
    m.put(Cell::Red, {{2, 2}});
    m.click(1, 1);
    m.click(2, 2);
    m.click(5, 5);
    EXPECT_EQ(m.phase(), TurnPhase::GreenPicked);
    EXPECT_EQ(m.game.board.at(2, 2), Cell::Red);
    EXPECT_EQ(m.frameAt(1, 1), kGreenFrame);
    EXPECT_NE(m.frameAt(5, 5), kGreenFrame) << "the pick does not move";
    m.click(1, 1);
    EXPECT_EQ(m.phase(), TurnPhase::GreenToPick);
    EXPECT_EQ(m.frameAt(1, 1), render::kBoardBackground);
}

// No click is spent on a pick a move has used up: the first click on the
// ball a move came from picks it.
TEST(TwoPlayers, TheFirstClickAfterAMoveOnItsSourcePicks) {
    MatchFixture m;
    m.click(1, 1);
    m.click(2, 2);  // a copy: (1, 1) keeps its ball
    ASSERT_EQ(m.phase(), TurnPhase::RedToPick);
    EXPECT_FALSE(m.game.state.ballPicked);
    m.put(Cell::Red, {{1, 1}});  // say red converted it back meanwhile
    m.click(1, 1);
    EXPECT_EQ(m.phase(), TurnPhase::RedPicked);
    EXPECT_EQ(m.frameAt(1, 1), kRedFrame);

    MatchFixture c(7, GameMode::Easy);
    c.click(1, 1);
    c.click(2, 2);
    for (int tick = 0; tick < 40 && c.game.state.computersTurn(); ++tick) {
        match::frameTick(c.game);
    }
    ASSERT_FALSE(c.game.state.computersTurn());
    c.click(1, 1);
    EXPECT_EQ(c.phase(), TurnPhase::GreenPicked) << "against the computer too";
    EXPECT_EQ(c.frameAt(1, 1), kGreenFrame);
}

TEST(TwoPlayers, AfterRedsMoveAClickOnAGreenBallPicksAtOnce) {
    MatchFixture m;
    m.game.state.turnPhase = TurnPhase::RedToPick;
    m.click(5, 1);
    m.click(4, 2);
    ASSERT_EQ(m.phase(), TurnPhase::RedMoved);
    m.click(5, 5);
    EXPECT_EQ(m.phase(), TurnPhase::GreenPicked);
}

TEST(TwoPlayers, AStoppedSidesTurnPassesToTheOther) {
    MatchFixture m;
    m.game.state.greenStopped = true;
    m.click(5, 5);  // green cannot pick while it is stopped
    EXPECT_EQ(m.phase(), TurnPhase::RedToPick);
    m.click(1, 5);
    EXPECT_EQ(m.phase(), TurnPhase::RedPicked);

    MatchFixture r;
    r.game.state.redStopped = true;
    r.game.state.turnPhase = TurnPhase::RedToPick;
    r.click(1, 1);
    EXPECT_EQ(r.phase(), TurnPhase::GreenPicked);
}

// Red was stopped when the tick last looked; green's move leaves red room.
// The next click, before the next tick, is red's: green never moves twice
// on a stop that the move itself ended.
TEST(TwoPlayers, AMoveThatGivesAStoppedSideRoomEndsItsStopAtOnce) {
    MatchFixture m;
    m.game.state.redStopped = true;
    m.click(1, 1);
    m.click(2, 2);
    ASSERT_EQ(m.phase(), TurnPhase::RedToPick);
    EXPECT_FALSE(m.game.state.redStopped);
    m.click(2, 2);
    EXPECT_EQ(m.phase(), TurnPhase::RedToPick) << "green picked again";
    m.click(1, 5);
    EXPECT_EQ(m.phase(), TurnPhase::RedPicked);
}

TEST(TwoPlayers, AnUnpickAlwaysReturnsTheMoverToPicking) {
    // Red's indicator still shows from the last match while green begins:
    // the unpick must not leave green with a pick phase and nothing picked.
    MatchFixture m;
    m.game.screen.redIndicatorShown = true;
    m.game.screen.greenIndicatorShown = false;
    m.click(1, 1);
    m.click(1, 1);
    EXPECT_EQ(m.phase(), TurnPhase::GreenToPick);
    m.click(5, 5);
    EXPECT_EQ(m.phase(), TurnPhase::GreenPicked);

    MatchFixture red;
    red.game.state.turnPhase = TurnPhase::RedToPick;
    red.click(1, 5);
    red.click(1, 5);
    EXPECT_EQ(red.phase(), TurnPhase::RedToPick);
}

TEST(Pause, KeepsWhoseTurnItIsAndTakesBackAHalfMadeMove) {
    const std::pair<TurnPhase, TurnPhase> table[] = {
        {TurnPhase::GreenToPick, TurnPhase::GreenToPick},
        {TurnPhase::GreenPicked, TurnPhase::GreenToPick},
        {TurnPhase::RedToPick, TurnPhase::RedToPick},
        {TurnPhase::RedPicked, TurnPhase::RedToPick},
        {TurnPhase::RedMoved, TurnPhase::GreenToPick}};
    for (auto [before, after] : table) {
        MatchFixture m;
        m.game.state.turnPhase = before;
        m.game.state.ballPicked = true;
        match::pauseTurnPhase(m.game);
        EXPECT_EQ(m.phase(), after) << static_cast<int>(before);
        EXPECT_TRUE(m.game.state.ballPicked) << "the pick itself is left alone";
    }
}

TEST(TwoPlayers, NoPickBeforeStartOrAfterTheEnd) {
    testing_support::TestGame t(5);
    t.game.board.set(1, 1, Cell::Green);
    match::boardClicked(t.game, 40, 40);
    EXPECT_EQ(t.game.state.turnPhase, TurnPhase::GreenToPick);
    EXPECT_TRUE(t.game.state.boardTouched);

    MatchFixture m;
    m.game.state.matchOver = true;
    m.click(1, 1);
    EXPECT_EQ(m.phase(), TurnPhase::GreenToPick);
}

TEST(AgainstTheComputer, EveryHumanMoveHandsTheTurnOver) {
    MatchFixture m(7, GameMode::Easy);
    m.click(1, 1);
    m.click(2, 2);
    EXPECT_EQ(m.phase(), TurnPhase::GreenToPick);
    EXPECT_FALSE(m.game.state.computerIdle);
    EXPECT_EQ(m.game.board.at(2, 2), Cell::Green);
}

// While the computer's move is under way a click only counts as touching the
// board; it asks for no second computer move, which would replace the first.
TEST(AgainstTheComputer, ClicksDuringItsMoveOnlyTouchTheBoard) {
    MatchFixture m(7, GameMode::Normal);
    m.game.state.computerMoving = true;
    m.game.state.computerIdle = true;
    m.game.state.boardTouched = false;
    m.click(1, 1);
    EXPECT_TRUE(m.game.state.boardTouched);
    EXPECT_FALSE(m.game.state.ballPicked);
    m.game.state.turnPhase = TurnPhase::RedToPick;
    m.click(1, 1);
    EXPECT_EQ(m.phase(), TurnPhase::RedToPick);
    EXPECT_TRUE(m.game.state.computerIdle) << "no new request while a move is under way";

    m.game.state.redStopped = true;  // a stopped red lets clicks through
    m.click(1, 1);
    EXPECT_EQ(m.phase(), TurnPhase::GreenPicked);
}

}  // namespace
