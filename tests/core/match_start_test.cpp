// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_start.h"

#include <gtest/gtest.h>

#include "match/game.h"
#include "match/reset.h"
#include "tests/support/recording_frontend.h"

namespace {

using match::Cell;
using match::TurnPhase;
using testing_support::TestGame;

// Each test builds a TestGame, calls startMatch and checks the state, screen and recorded frontend
// output it leaves. Corners follow the table size: for n = 5, green holds (1, 1) and (5, 5), red
// (1, 5) and (5, 1).
TEST(MatchStart, PutsTwoBallsOfEachColourInOppositeCorners) {
    for (int n : {5, 6, 7}) {
        TestGame t(n);
        match::startMatch(t.game);
        const match::Board& b = t.game.board;
        EXPECT_EQ(b.at(1, 1), Cell::Green) << n;
        EXPECT_EQ(b.at(n, n), Cell::Green) << n;
        EXPECT_EQ(b.at(1, n), Cell::Red) << n;
        EXPECT_EQ(b.at(n, 1), Cell::Red) << n;
        EXPECT_TRUE(t.game.state.matchRunning);
        EXPECT_TRUE(t.game.screen.abortShown);
        EXPECT_FALSE(t.game.screen.startShown);
        // The count is text padded to two digits, so two balls read "02".
        EXPECT_EQ(t.frontend.points, (std::pair<std::string, std::string>{"02", "02"}));
        // Equality allows one click and no other effect, while the presentation count below has
        // only a lower bound.
        EXPECT_EQ(t.frontend.effects, testing_support::Effects{match::Effect::Click});
        EXPECT_GE(t.frontend.presentations, 1);
    }
}

TEST(MatchStart, TheColoursTakeTurnsToBeginWhateverEndedTheLastMatch) {
    TestGame t(7);
    match::MatchState& s = t.game.state;
    match::Screen& screen = t.game.screen;
    // A red indicator left over from the last match does not show beside
    // green's.
    screen.redIndicatorShown = true;
    screen.greenIndicatorShown = false;
    const TurnPhase expected[] = {TurnPhase::GreenToPick, TurnPhase::RedToPick,
                                  TurnPhase::GreenToPick};
    // One game serves all three rounds, because the beginning colour must carry over from match to
    // match. The third round tells alternation from a single switch to red.
    for (TurnPhase first : expected) {
        match::startMatch(t.game);
        EXPECT_EQ(s.turnPhase, first);
        EXPECT_EQ(screen.greenIndicatorShown, first == TurnPhase::GreenToPick);
        EXPECT_EQ(screen.redIndicatorShown, first == TurnPhase::RedToPick);
        EXPECT_TRUE(s.computerIdle) << "no computer is asked with two players";
        // Resetting comes after the checks, which need the started match, and must not disturb
        // whose turn it is to begin.
        match::resetForNewMatch(t.game);
    }
}

TEST(MatchStart, ClearsAClockThatRanOutInTheLastMatch) {
    TestGame t(6);
    // Both flags are set by hand, without playing a match: starting must clear the first and keep
    // the second.
    t.game.state.timeOut = true;
    t.game.state.boardTouched = true;
    match::startMatch(t.game);
    EXPECT_FALSE(t.game.state.timeOut);
    EXPECT_TRUE(t.game.state.boardTouched) << "a click before Start still counts";
}

}  // namespace
