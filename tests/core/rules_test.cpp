#include <gtest/gtest.h>

#include "match/game.h"
#include "match/moves.h"
#include "render/ball.h"
#include "tests/support/recording_frontend.h"

namespace {

using match::Cell;
using match::MoveKind;
using testing_support::TestGame;

struct ReachCase {
    int tx, ty;
    MoveKind kind;
};

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, FromTheMiddleCell) {
    const ReachCase& c = GetParam();
    EXPECT_EQ(match::moveReach(3, 3, c.tx, c.ty), c.kind) << c.tx << "," << c.ty;
}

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
    EXPECT_EQ(b.at(6, 1), Cell::Blocked);
    EXPECT_EQ(b.at(0, 3), Cell::Blocked);
    EXPECT_EQ(b.at(-2, -2), Cell::Blocked);
    EXPECT_EQ(b.at(9, 9), Cell::Blocked);
    EXPECT_EQ(b.cellAt(0, 3), Cell::Blocked);
    EXPECT_TRUE(b.isConsistent(5));

    TestGame seven(7);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(seven.game.board.at(8, i), Cell::Blocked);
        EXPECT_EQ(seven.game.board.at(i, 8), Cell::Blocked);
    }
}

TEST(Reset, PlaysTheResetSoundOnlyWhenAMatchRuns) {
    TestGame t(7);
    match::Alap(t.game);
    EXPECT_TRUE(t.frontend.effects.empty());
    t.game.state.matchRunning = true;
    match::Alap(t.game);
    match::Alap(t.game);
    EXPECT_EQ(t.frontend.effects, std::vector<int>{1});
}

TEST(Reset, SetsItsOwnFieldsAndKeepsTheOthers) {
    TestGame t(6);
    match::MatchState& s = t.game.state;
    s.matchOver = s.selectionActive = s.greenStopped = s.redStopped = s.boardTouched = true;
    s.computerMoving = true;
    s.computerIdle = false;
    s.candidateMoves.resize(3);
    s.candidateCount = 3;
    s.selX = s.selY = 4;
    s.turnPhase = match::TurnPhase::RedPicked;
    s.mysticTimer = 5.5;
    s.timeOut = s.greenStopLatched = s.redStopLatched = s.redStartsNext = true;
    s.markerX = 2.4;
    s.occupiedCount = 17;
    s.redIndicatorShown = s.abortShown = true;
    s.greenIndicatorShown = false;
    t.game.board.set(2, 2, Cell::Red);

    match::Alap(t.game);

    EXPECT_FALSE(s.matchOver || s.selectionActive || s.greenStopped || s.redStopped ||
                 s.boardTouched || s.computerMoving || s.matchRunning);
    EXPECT_TRUE(s.computerIdle);
    EXPECT_TRUE(s.candidateMoves.empty());
    EXPECT_EQ(s.candidateCount, 0u);
    EXPECT_EQ(s.selX, 1);
    EXPECT_EQ(s.selY, 1);
    EXPECT_EQ(s.turnPhase, match::TurnPhase::GreenToPick);
    EXPECT_EQ(s.mysticTimer, 0.0);
    EXPECT_EQ(t.game.board.at(2, 2), Cell::Empty);
    EXPECT_TRUE(s.timeOut && s.greenStopLatched && s.redStopLatched && s.redStartsNext);
    EXPECT_EQ(s.markerX, 2.4);
    EXPECT_EQ(s.occupiedCount, 17);
    EXPECT_TRUE(s.redIndicatorShown && s.abortShown && !s.greenIndicatorShown);
    EXPECT_EQ(t.frontend.presentations, 0) << "a clean table is not drawn again";
}

TEST(HasRoom, SeesExactlyTheCellsAMoveCanReach) {
    struct Case {
        int emptyX, emptyY;
        bool room;
    };
    // A green ball on (3, 3) of a table otherwise full of red balls.
    const Case cases[] = {{5, 4, true}, {1, 1, true}, {4, 3, true}, {6, 3, false}, {3, 7, false}};
    for (const Case& c : cases) {
        TestGame t(7);
        for (int x = 1; x <= 7; ++x) {
            for (int y = 1; y <= 7; ++y) {
                t.game.board.set(x, y, Cell::Red);
            }
        }
        t.game.board.set(3, 3, Cell::Green);
        t.game.board.set(c.emptyX, c.emptyY, Cell::Empty);
        EXPECT_EQ(t.game.board.hasRoom(3, 3), c.room) << c.emptyX << "," << c.emptyY;
    }
}

TEST(HasRoom, AFullTableCornerFindsNoRoomInTheRing) {
    TestGame t(5);
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            t.game.board.set(x, y, Cell::Green);
        }
    }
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
    match::placeGreen(g, 4, 4);
    match::convertAround(g, Cell::Green, 4, 4);

    EXPECT_EQ(g.board.at(3, 3), Cell::Green);
    for (auto [x, y] : {std::pair{4, 4}, {5, 3}, {5, 5}, {3, 5}}) {
        EXPECT_EQ(g.board.at(x, y), Cell::Green) << x << "," << y;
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
    match::convertAround(g, Cell::Green, 2, 3);
    EXPECT_EQ(g.board.at(1, 1), Cell::Empty);
    EXPECT_EQ(g.board.at(1, 2), Cell::Green);
}

}  // namespace
