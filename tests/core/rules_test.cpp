// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>

#include "match/frame_tick.h"
#include "match/game.h"
#include "match/match_start.h"
#include "match/moves.h"
#include "match/reset.h"
#include "render/ball.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::MoveKind;
using testing_support::TestGame;

// Checks the board rules by calling them directly and reading back cells, match state, canvas
// pixels and what the frontend recorded. A test builds a game with an empty table, writes the
// cells it needs straight into the board, runs one rule or verb and then compares. Table cells
// count from 1, and a ring of Blocked cells surrounds them, which the tests of reset, room and
// conversion rely on. Where a move is imitated, the ball is placed first and the cells around it
// are converted after that. The last test breaks the ring on purpose and expects the program to
// stop.
struct ReachCase {
    int tx, ty;
    MoveKind kind;
};

// The instantiated cases run as the suite CopiesAndJumps/Reach, so the plain TEST(Reach, ...)
// further down forms a separate suite and may share the name.
class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, FromTheMiddleCell) {
    const ReachCase& c = GetParam();
    EXPECT_EQ(match::moveReach(3, 3, c.tx, c.ty), c.kind) << c.tx << "," << c.ty;
}

// The larger of the two axis distances from (3, 3) decides: (4, 4) is 1 away and a copy, (1, 5) is
// 2 away and a jump, (6, 3) is 3 away and no move. The cell itself, at distance 0, is no move
// either.
INSTANTIATE_TEST_SUITE_P(
    CopiesAndJumps, Reach,
    ::testing::Values(ReachCase{4, 4, MoveKind::Copy}, ReachCase{3, 2, MoveKind::Copy},
                      ReachCase{2, 3, MoveKind::Copy}, ReachCase{5, 4, MoveKind::Jump},
                      ReachCase{5, 5, MoveKind::Jump}, ReachCase{1, 3, MoveKind::Jump},
                      ReachCase{4, 1, MoveKind::Jump}, ReachCase{1, 5, MoveKind::Jump},
                      ReachCase{6, 3, MoveKind::None}, ReachCase{3, 6, MoveKind::None},
                      ReachCase{6, 6, MoveKind::None}, ReachCase{3, 3, MoveKind::None}));

TEST(Reach, CoversEightCopiesAndSixteenJumps) {
    int copies = 0;
    int jumps = 0;
    // Cells within two steps of (4, 4) run from 2 to 6 on both axes. Scanning 0 to 7 adds cells
    // beyond that on every side, so a reach that is too wide spoils the counts as well. The 5 x 5
    // square less its middle gives 24 = 8 + 16.
    for (int x = 0; x <= 7; ++x) {
        for (int y = 0; y <= 7; ++y) {
            const MoveKind kind = match::moveReach(4, 4, x, y);
            copies += kind == MoveKind::Copy ? 1 : 0;
            jumps += kind == MoveKind::Jump ? 1 : 0;
        }
    }
    EXPECT_EQ(copies, 8);
    EXPECT_EQ(jumps, 16);
}

TEST(Reset, BlocksEverythingOutsideTheTable) {
    TestGame t(5);
    const match::Board& b = t.game.board;
    EXPECT_EQ(b.at(5, 5), Cell::Empty);
    EXPECT_EQ(b.at(1, 1), Cell::Empty);
    // Column 6 is the first one past a table of 5, and column 0 lies just before it. The reads at
    // (-2, -2) and (9, 9) go further out and must still answer Blocked.
    EXPECT_EQ(b.at(6, 1), Cell::Blocked);
    EXPECT_EQ(b.at(0, 3), Cell::Blocked);
    EXPECT_EQ(b.at(-2, -2), Cell::Blocked);
    EXPECT_EQ(b.at(9, 9), Cell::Blocked);
    EXPECT_EQ(b.cellAt(0, 3), Cell::Blocked);
    EXPECT_TRUE(b.isConsistent(5));

    TestGame seven(7);
    // For a table of 7 the ring lies at 8. Running i up to 8 takes in the outer corner (8, 8) too.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(seven.game.board.at(8, i), Cell::Blocked);
        EXPECT_EQ(seven.game.board.at(i, 8), Cell::Blocked);
    }
}

TEST(Reset, PlaysTheResetSoundOnlyWhenAMatchRuns) {
    TestGame t(7);
    // No match has been started on this game, so the first reset has to stay silent.
    match::resetForNewMatch(t.game);
    EXPECT_TRUE(t.frontend.effects.empty());
    t.game.state.matchRunning = true;
    match::resetForNewMatch(t.game);
    // The second reset in a row must add no sound, which holds only if the one before it cleared
    // matchRunning. Three resets thus leave one Click.
    match::resetForNewMatch(t.game);
    EXPECT_EQ(t.frontend.effects, testing_support::Effects{match::Effect::Click});
}

// What a reset must give the next match: an empty table that takes no click
// until Start, no pick, no stop, no end; while whose turn begins and a clock
// that ran out carry over to Start, which deals with them.
TEST(Reset, TheNextMatchStartsFreshWithTheColoursTakingTurns) {
    testing_support::MatchFixture m(5);  // green began this one
    m.click(1, 1);
    m.put(Cell::Red, {{3, 3}});
    match::MatchState& s = m.game.state;
    // Every flag gets the value a fresh match must not have, so one that the reset or Start
    // forgets shows up in the checks below.
    s.greenStopped = s.redStopped = s.matchOver = s.timeOut = s.computerMoving = true;
    s.computerIdle = false;

    match::resetForNewMatch(m.game);
    EXPECT_TRUE(s.timeOut) << "kept until Start clears it";
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            ASSERT_EQ(m.game.board.at(x, y), Cell::Empty) << x << "," << y;
        }
    }
    m.click(1, 1);
    EXPECT_FALSE(s.ballPicked) << "no match runs before Start";

    match::startMatch(m.game);
    // The tick runs the test for the end of the match. A timeOut or matchOver left standing would
    // show here as a finished match or a recorded result.
    match::frameTick(m.game);
    EXPECT_FALSE(s.matchOver) << "nothing left over ends the new match";
    EXPECT_TRUE(m.frontend.results.empty());
    // (5, 1) holds a red ball at the start. Picking it up works only if the turn has passed to
    // red, since green began the first match.
    m.click(5, 1);
    EXPECT_EQ(m.phase(), match::TurnPhase::RedPicked) << "red begins the second match";
}

TEST(Reset, ReseedsTheGenerator) {
    EXPECT_TRUE(testing_support::reseeds([](match::Game& g) { match::resetForNewMatch(g); }));
}

TEST(HasRoom, SeesExactlyTheCellsAMoveCanReach) {
    // A green ball on (4, 4) of a 7 x 7 table otherwise full of red balls,
    // with one cell emptied: every one of the 24 cells within two steps gives
    // room, every cell three steps away none.
    for (int ex = 1; ex <= 7; ++ex) {
        for (int ey = 1; ey <= 7; ++ey) {
            if (ex == 4 && ey == 4) {
                continue;
            }
            // A new game for each emptied cell keeps exactly one cell free, so no earlier gap can
            // give the ball room.
            TestGame t(7);
            for (int x = 1; x <= 7; ++x) {
                for (int y = 1; y <= 7; ++y) {
                    t.game.board.set(x, y, Cell::Red);
                }
            }
            // This must follow the fill, which also writes red on (4, 4).
            t.game.board.set(4, 4, Cell::Green);
            t.game.board.set(ex, ey, Cell::Empty);
            // Both axis distances must be at most 2: (6, 3) gives 2 and 1, so there is room, while
            // (7, 4) gives 3 and 0, so there is none.
            const bool reachable = std::abs(ex - 4) <= 2 && std::abs(ey - 4) <= 2;
            EXPECT_EQ(t.game.board.hasRoom(4, 4), reachable) << ex << "," << ey;
        }
    }
}

TEST(HasRoom, AFullTableCornerFindsNoRoomInTheRing) {
    TestGame t(5);
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            t.game.board.set(x, y, Cell::Green);
        }
    }
    // Two steps from (1, 1) lead out to -1, and from (5, 5) to 7. Those cells must not pass for
    // empty ones, or a ball at the edge of a full table would seem able to move.
    EXPECT_FALSE(t.game.board.hasRoom(1, 1));
    EXPECT_FALSE(t.game.board.hasRoom(5, 5));
}

TEST(Convert, ACopyIntoThreeOpponentsTurnsThemAll) {
    TestGame t(7);
    match::Game& g = t.game;
    g.board.set(3, 3, Cell::Green);
    g.board.set(5, 3, Cell::Red);
    g.board.set(5, 5, Cell::Red);
    g.board.set(3, 5, Cell::Red);
    g.board.set(6, 6, Cell::Red);  // two steps from the target: untouched
    // The ball is placed before its neighbours are converted, and (3, 3) keeps its green ball, as
    // after a copy.
    match::placeGreen(g, 4, 4);
    match::convertAround(g, Cell::Green, 4, 4);

    EXPECT_EQ(g.board.at(3, 3), Cell::Green);
    for (auto [x, y] : {std::pair{4, 4}, {5, 3}, {5, 5}, {3, 5}}) {
        EXPECT_EQ(g.board.at(x, y), Cell::Green) << x << "," << y;
        // Cells are 80 pixels wide, so the middle of column 5 is at 80 * 5 - 40 = 360. Checking
        // that pixel shows that the conversion redraws the ball as well as changing the board.
        EXPECT_EQ(g.canvas.pixel(80 * x - 40, 80 * y - 40),
                  render::highlightColour(render::BallColour::Green, 0));
    }
    EXPECT_EQ(g.board.at(6, 6), Cell::Red);
    EXPECT_TRUE(g.board.isConsistent(7));
}

TEST(Convert, AtACornerAndBesideHolesChangesOnlyOpponentBalls) {
    TestGame t(5);
    match::Game& g = t.game;
    g.board.set(1, 2, Cell::Blocked);  // a hole
    g.board.set(2, 1, Cell::Red);
    g.board.set(2, 2, Cell::Green);
    // Five of the eight neighbours of (1, 1) lie on the ring. The three on the table are a hole, a
    // red ball and a green one, and only the green one may change.
    match::placeRed(g, 1, 1);
    match::convertAround(g, Cell::Red, 1, 1);

    EXPECT_EQ(g.board.at(1, 2), Cell::Blocked);
    EXPECT_EQ(g.board.at(2, 1), Cell::Red);
    EXPECT_EQ(g.board.at(2, 2), Cell::Red);
    EXPECT_TRUE(g.board.isConsistent(5)) << "the ring is never written";
}

TEST(Convert, AJumpBesideItsEmptiedSourceDoesNotRefillIt) {
    TestGame t(5);
    match::Game& g = t.game;
    g.board.set(1, 1, Cell::Empty);  // the source of a jump to (2, 3)
    g.board.set(1, 2, Cell::Red);
    match::placeGreen(g, 2, 3);
    // (2, 3) touches the red ball on (1, 2), but (1, 1) is two rows away and must stay empty.
    match::convertAround(g, Cell::Green, 2, 3);
    EXPECT_EQ(g.board.at(1, 1), Cell::Empty);
    EXPECT_EQ(g.board.at(1, 2), Cell::Green);
}

}  // namespace

namespace {

// The suites run with the rules checking the board after every verb: a verb
// that finds the ring around the table broken stops the program there.
TEST(SelfCheckDeathTest, AVerbOnABrokenRingStopsTheProgram) {
    if (!match::kSelfChecks) {
        GTEST_SKIP() << "built without the self-checks";
    }
    TestGame t(5);
    // Column 6 belongs to the ring of a 5 x 5 table, so an Empty cell there breaks the rule that
    // the ring is Blocked.
    t.game.board.set(6, 3, Cell::Empty);
    // The statement runs in a child process, so the stop does not end the test run. The text is
    // matched against what the child writes to its error output.
    EXPECT_DEATH(match::startMatch(t.game), "lost its consistency");
}

}  // namespace
