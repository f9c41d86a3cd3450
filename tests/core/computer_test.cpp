// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent: which move it chooses, how its marker travels to the
// target, what the arrival does to the turn, and the faults that once lost a
// ball, gave it an extra move or decided a match behind a dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "match/background_thinker.h"
#include "match/computer_choice.h"
#include "match/computer_turn.h"
#include "match/frame_tick.h"
#include "match/match_flow.h"
#include "match/table_drawing.h"
#include "render/ball.h"
#include "tests/support/match_fixture.h"

namespace match {
inline void PrintTo(const CandidateMove& m, std::ostream* os) {
    *os << "(" << int{m.fromX} << ", " << int{m.fromY} << ") -> (" << int{m.toX} << ", "
        << int{m.toY} << ")";
}
}  // namespace match

namespace {

using match::CandidateMove;
using match::Cell;
using match::GameMode;
using match::MatchResult;
using match::TurnPhase;
using testing_support::kGreenFrame;
using testing_support::kRedFrame;
using testing_support::MatchFixture;
using testing_support::TestGame;

using Spots = std::vector<std::pair<int, int>>;

CandidateMove move(int fromX, int fromY, int toX, int toY) {
    return {static_cast<std::uint8_t>(toX), static_cast<std::uint8_t>(toY),
            static_cast<std::uint8_t>(fromX), static_cast<std::uint8_t>(fromY)};
}

// The eight cells around (7, 7) as holes: a red ball there can never move.
const Spots kWallAroundBottomRight = {{5, 5}, {5, 6}, {5, 7}, {6, 5},
                                      {6, 6}, {6, 7}, {7, 5}, {7, 6}};

// A started 7 x 7 match against the computer on a position of its own: the
// opening balls cleared, the given balls and holes put down and drawn.
struct Position : MatchFixture {
    Position(GameMode mode, const Spots& red, const Spots& green, const Spots& holes = {})
        : MatchFixture(7, mode) {
        for (int x = 1; x <= 7; ++x) {
            for (int y = 1; y <= 7; ++y) {
                game.board.set(x, y, Cell::Empty);
            }
        }
        for (auto [x, y] : red) {
            game.board.set(x, y, Cell::Red);
        }
        for (auto [x, y] : green) {
            game.board.set(x, y, Cell::Green);
        }
        for (auto [x, y] : holes) {
            game.board.set(x, y, Cell::Blocked);
        }
        match::drawTable(game, match::TableDrawing::Bare);
        match::drawTable(game, match::TableDrawing::Position);
        frontend = {};
    }

    // Asks the computer for its move, as a human move does.
    void requestMove() { game.state.computerIdle = false; }

    void tick() { match::frameTick(game); }

    // Ticks until the move under way is over; how many ticks that took, or
    // -1 if it was still under way after plenty.
    int tickUntilLanded() {
        for (int ticks = 1; ticks <= 40; ++ticks) {
            tick();
            if (!game.state.computerMoving) {
                return ticks;
            }
        }
        return -1;
    }

    CandidateMove underWay() const {
        const match::MatchState& s = game.state;
        return move(s.computerFromX, s.computerFromY, s.computerToX, s.computerToY);
    }

    render::Rgb centreOf(int x, int y) const { return game.canvas.pixel(80 * x - 40, 80 * y - 40); }
};

bool samePicture(const render::Canvas& a, const render::Canvas& b) {
    const std::size_t size = std::size_t{render::Canvas::kWidth} * render::Canvas::kHeight;
    return std::equal(a.bits(), a.bits() + size, b.bits());
}

const render::Rgb kRedBall = render::highlightColour(render::BallColour::Red, 0);

struct ChoiceCase {
    const char* position;
    Spots red;
    Spots green;
    Spots holes;
    std::optional<CandidateMove> easy;
    std::optional<CandidateMove> normal;
};

// The positions are built so that the red moves that convert come in a known
// order: red balls column by column from the left, each column from the top,
// and around each ball the columns from -2 to 2, each from the top. In the
// rows named by their list, holes leave the ball on (1, 1) just the two
// converting moves named, and a second red ball on (7, 7) converts nothing
// and only keeps Normal off its last-ball rule.
TEST(ComputerChoice, TakesTheMoveItsStrengthPrefers) {
    const ChoiceCase table[] = {
        {"a jump converting three against a copy converting two",
         {{5, 4}, {6, 3}},
         {{2, 5}, {3, 3}, {3, 5}},
         {},
         move(5, 4, 3, 4),
         move(5, 4, 4, 4)},
        {"jump 3 then copy 2",
         {{1, 1}, {7, 7}},
         {{1, 4}, {2, 4}, {2, 3}, {3, 1}, {3, 2}},
         {{1, 2}, {2, 2}, {3, 3}},
         move(1, 1, 1, 3),
         move(1, 1, 2, 1)},
        {"jump 3 then copy 1",
         {{1, 1}, {7, 7}},
         {{1, 4}, {2, 4}, {2, 3}, {3, 1}},
         {{1, 2}, {2, 2}, {3, 3}, {3, 2}},
         move(1, 1, 1, 3),
         move(1, 1, 1, 3)},
        {"copy 2 then jump 3",
         {{1, 1}, {7, 7}},
         {{1, 3}, {2, 3}, {4, 2}, {4, 3}},
         {{2, 1}, {2, 2}, {3, 1}, {3, 3}},
         move(1, 1, 3, 2),
         move(1, 1, 3, 2)},
        {"copy 2 then copy 2",
         {{1, 1}, {7, 7}},
         {{2, 2}, {1, 3}, {3, 1}},
         {{2, 3}, {3, 2}, {3, 3}},
         move(1, 1, 1, 2),
         move(1, 1, 1, 2)},
        // One red ball left, and the only converting move gains one: Normal
        // falls back, and the fallback list ends with that jump, so it takes
        // the last copy of the list.
        {"last ball, a gain of one", {{4, 4}}, {{7, 7}}, {}, move(4, 4, 6, 6), move(4, 4, 5, 5)},
        // The rule looks at the first converting move only: a later gain of
        // three does not bring Normal back to converting.
        {"last ball, first gain two, later three",
         {{4, 4}},
         {{1, 2}, {1, 3}, {7, 5}, {7, 6}, {7, 7}},
         {},
         move(4, 4, 6, 6),
         move(4, 4, 5, 5)},
        {"last ball, first gain three",
         {{4, 4}},
         {{1, 1}, {1, 2}, {1, 3}},
         {},
         move(4, 4, 2, 2),
         move(4, 4, 2, 2)},
        // Nothing converts and the list ends with the copy to (7, 6): the
        // first entry, a jump.
        {"nothing converts", {{7, 7}}, {{1, 1}}, {}, move(7, 7, 5, 5), move(7, 7, 5, 5)},
        {"red walled in", {{7, 7}}, {{1, 1}}, kWallAroundBottomRight, std::nullopt, std::nullopt},
    };
    for (const ChoiceCase& c : table) {
        match::Board board;
        board.reset(7);
        for (auto [x, y] : c.red) {
            board.set(x, y, Cell::Red);
        }
        for (auto [x, y] : c.green) {
            board.set(x, y, Cell::Green);
        }
        for (auto [x, y] : c.holes) {
            board.set(x, y, Cell::Blocked);
        }
        EXPECT_EQ(match::chooseComputerMove(board, 7, GameMode::Easy), c.easy) << c.position;
        EXPECT_EQ(match::chooseComputerMove(board, 7, GameMode::Normal), c.normal) << c.position;
    }
}

TEST(ComputerTurn, WithNoMoveAtAllTheRequestIsDroppedAndNothingChanges) {
    for (GameMode mode : {GameMode::Easy, GameMode::Normal}) {
        Position p(mode, {{7, 7}}, {{1, 1}}, kWallAroundBottomRight);
        p.requestMove();
        const match::Board before = p.game.board;
        const render::Canvas picture = p.game.canvas;
        match::startRequestedComputerMove(p.game);
        EXPECT_TRUE(p.game.state.computerIdle);
        EXPECT_FALSE(p.game.state.computerMoving);
        for (int x = match::Board::kFirst; x <= match::Board::kLast; ++x) {
            for (int y = match::Board::kFirst; y <= match::Board::kLast; ++y) {
                ASSERT_EQ(p.game.board.at(x, y), before.at(x, y)) << x << "," << y;
            }
        }
        EXPECT_TRUE(samePicture(p.game.canvas, picture));
    }
}

// A computer move set under way by hand, as its choice leaves it: the marker
// on the source and, for a jump, the ball lifted off it.
void setUnderWay(match::Game& g, CandidateMove m) {
    match::MatchState& s = g.state;
    s.computerFromX = m.fromX;
    s.computerFromY = m.fromY;
    s.computerToX = m.toX;
    s.computerToY = m.toY;
    s.markerX = m.fromX;
    s.markerY = m.fromY;
    s.computerClones = m.isCopy();
    s.computerMoving = true;
    s.computerIdle = true;
    g.board.set(m.fromX, m.fromY, m.isCopy() ? Cell::Red : Cell::Empty);
}

// The marker steps 0.2 of a cell towards smaller columns and rows and 0.15
// towards larger ones, a cell counting as reached at its nearest integer with
// halves going to the even one; the tick of the choice takes the first step.
TEST(ComputerMarker, ArrivesAfterTheTicksItsStepsTake) {
    const std::pair<CandidateMove, int> table[] = {
        {move(4, 4, 3, 3), 3},  {move(4, 4, 5, 5), 4},  {move(4, 4, 5, 3), 4},
        {move(4, 4, 2, 5), 8},  {move(2, 2, 4, 4), 11}, {move(3, 3, 5, 5), 10},
        {move(1, 3, 3, 3), 11},
    };
    for (auto [m, ticks] : table) {
        MatchFixture f(7, GameMode::Easy);  // the opening balls stay in the corners
        setUnderWay(f.game, m);
        int taken = 0;
        while (f.game.board.at(m.toX, m.toY) != Cell::Red && taken < 40) {
            match::frameTick(f.game);
            ++taken;
        }
        EXPECT_EQ(taken, ticks) << testing::PrintToString(m);
        EXPECT_FALSE(f.game.state.computerMoving) << testing::PrintToString(m);
    }
}

// Easy jumps from (4, 4) to (2, 4) and converts three. The ball leaves its
// source on the tick of the choice; the marker stands on (4, 4) for two
// ticks and on (3, 4) for five, and the ball lands on the eighth.
TEST(ComputerMarker, AJumpLiftsItsBallAtOnceAndStepsCellByCell) {
    Position p(GameMode::Easy, {{4, 4}, {5, 3}}, {{1, 3}, {1, 5}, {2, 3}, {7, 7}});
    p.requestMove();
    for (int tick = 1; tick <= 7; ++tick) {
        p.tick();
        if (tick == 1) {
            ASSERT_EQ(p.underWay(), move(4, 4, 2, 4));
        }
        EXPECT_EQ(p.game.board.at(4, 4), Cell::Empty) << tick;
        EXPECT_EQ(p.centreOf(4, 4), render::kBoardBackground) << tick << ": the source is wiped";
        EXPECT_EQ(p.game.board.at(3, 4), Cell::Empty) << tick;
        EXPECT_EQ(p.centreOf(3, 4), render::kBoardBackground) << tick;
        EXPECT_EQ(p.game.board.at(2, 4), Cell::Empty) << tick;
        EXPECT_EQ(p.frameAt(4, 4) == kRedFrame, tick <= 2) << tick;
        EXPECT_EQ(p.frameAt(3, 4) == kRedFrame, tick >= 3) << tick;
        EXPECT_NE(p.frameAt(2, 4), kRedFrame) << tick;
        if (tick >= 2) {
            EXPECT_EQ(p.frontend.points, (std::pair<std::string, std::string>{"04", "01"}))
                << tick << ": the ball in the air is not shown in the points";
        }
    }
    p.click(7, 7);  // while the computer moves the board takes no clicks
    EXPECT_FALSE(p.game.state.ballPicked);
    EXPECT_EQ(p.frameAt(3, 4), kRedFrame);

    p.tick();
    EXPECT_FALSE(p.game.state.computerMoving);
    EXPECT_EQ(p.game.board.at(2, 4), Cell::Red);
    EXPECT_EQ(p.centreOf(2, 4), kRedBall);
    for (auto [x, y] : {std::pair{1, 3}, {1, 5}, {2, 3}}) {
        EXPECT_EQ(p.game.board.at(x, y), Cell::Red) << x << "," << y;
    }
    EXPECT_EQ(p.game.board.at(4, 4), Cell::Empty);
    EXPECT_EQ(p.frameAt(3, 4), render::kBoardBackground) << "the marker leaves no trail";
    p.tick();
    EXPECT_EQ(p.frontend.points, (std::pair<std::string, std::string>{"01", "05"}));
    const match::MoveReport landed{
        Cell::Red, match::MoveKind::Jump, {4, 4}, {2, 4}, {{1, 3}, {1, 5}, {2, 3}}, 1, 5};
    EXPECT_EQ(p.frontend.moves, std::vector<match::MoveReport>{landed}) << "told once, as it lands";

    // The marker stays around the target until the human's next accepted click.
    for (int tick = 0; tick < 5; ++tick) {
        p.tick();
    }
    EXPECT_EQ(p.frameAt(2, 4), kRedFrame);
    EXPECT_FALSE(p.game.state.computerMoving) << "green's turn: no second computer move";
    p.click(7, 7);
    EXPECT_EQ(p.frameAt(2, 4), render::kBoardBackground);
    EXPECT_EQ(p.frameAt(7, 7), kGreenFrame);
    EXPECT_EQ(p.phase(), TurnPhase::GreenPicked);
}

// Green walled in by holes on (1, 1): each arrival keeps the turn with the
// computer, which asks for its next move at once. Freed again, green gets
// the turn at the next arrival, and a click made during the chain has not
// asked for an extra computer move.
TEST(ComputerTurn, AChainWhileGreenIsStoppedEndsWithTheHumansTurn) {
    const Spots wallAroundTopLeft = {{2, 1}, {3, 1}, {1, 2}, {2, 2},
                                     {3, 2}, {1, 3}, {2, 3}, {3, 3}};
    Position p(GameMode::Easy, {{5, 5}, {7, 7}}, {{1, 1}}, wallAroundTopLeft);
    match::MatchState& s = p.game.state;
    p.requestMove();
    ASSERT_GT(p.tickUntilLanded(), 0);
    ASSERT_EQ(p.underWay(), move(5, 5, 3, 4));
    ASSERT_TRUE(s.greenStopped);
    EXPECT_FALSE(s.computerIdle) << "the computer asks for its next move";
    EXPECT_TRUE(p.game.screen.redIndicatorShown);
    EXPECT_EQ(p.frameAt(3, 4), render::kBoardBackground) << "no marker left behind";

    p.tick();
    ASSERT_TRUE(s.computerMoving);
    ASSERT_EQ(p.underWay(), move(3, 4, 1, 4));
    p.click(1, 1);
    EXPECT_TRUE(s.computerIdle) << "a click during a move asks for no other";
    EXPECT_FALSE(s.ballPicked);

    p.put(Cell::Empty, {{3, 3}});  // green has room again
    ASSERT_GT(p.tickUntilLanded(), 0);
    EXPECT_EQ(p.game.board.at(1, 4), Cell::Red);
    EXPECT_EQ(p.phase(), TurnPhase::GreenToPick);
    EXPECT_TRUE(p.game.screen.greenIndicatorShown);
    EXPECT_FALSE(p.game.screen.redIndicatorShown);
    EXPECT_EQ(p.frameAt(1, 4), kRedFrame);
    for (int tick = 0; tick < 5; ++tick) {
        p.tick();
        ASSERT_FALSE(s.computerMoving) << "the chain is over";
    }

    p.click(1, 1);
    EXPECT_EQ(p.phase(), TurnPhase::GreenPicked);
    EXPECT_EQ(p.frameAt(1, 1), kGreenFrame);
    EXPECT_TRUE(s.computerIdle) << "the human's click gives the computer no extra move";
}

// The computer's turn comes without a click, however it came about. Each
// position is left to the ticks alone: no click is ever made. At every tick
// on which green has no room the computer is at work and the turn picture
// names red, until the match is over or a jump of red's has freed green.
struct NoClickCase {
    const char* position;
    GameMode mode;
    Spots red;
    Spots green;
    Spots holes;
    bool computerToMove;  // else it is green's turn, green walled in
};

TEST(ComputerTurn, NeverWaitsForAClick) {
    // Green on a1 and b1; red on d1, a2 to d2 and a3 to d3. Red's move to c1
    // takes b1 and walls a1 in.
    const Spots redWall = {{4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    // Easy would jump to c1 from a2 and free a1 again: holes on a2 and a3
    // make its first converting move the copy from b2.
    const Spots holedWall = {{4, 1}, {2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}};
    const Spots aroundA1 = {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
    const Spots a1b1 = {{1, 1}, {2, 1}};
    const NoClickCase table[] = {
        {"red's move walls green in", GameMode::Normal, redWall, a1b1, {}, true},
        {"red's move walls green in", GameMode::Hard, redWall, a1b1, {}, true},
        {"red's move walls green in", GameMode::Easy, holedWall, a1b1, {{1, 2}, {1, 3}}, true},
        {"green walled in on its own turn", GameMode::Normal, aroundA1, {{1, 1}}, {}, false},
        {"green walled in on its own turn", GameMode::Hard, aroundA1, {{1, 1}}, {}, false},
    };
    for (const NoClickCase& c : table) {
        const std::string name =
            std::string(c.position) + ", mode " + std::to_string(static_cast<int>(c.mode));
        Position p(c.mode, c.red, c.green, c.holes);
        const match::MatchState& s = p.game.state;
        if (c.computerToMove) {
            p.requestMove();
        }
        int wallsSeen = 0;
        for (int tick = 0; tick < 3000 && !s.matchOver; ++tick) {
            p.tick();
            if (s.matchOver) {
                break;
            }
            if (p.game.board.canMove(Cell::Green, 7)) {
                if (!s.computersTurn()) {
                    break;  // the table waits for green, rightly
                }
                continue;
            }
            ++wallsSeen;
            ASSERT_TRUE(s.computersTurn()) << name << ", tick " << tick;
            ASSERT_TRUE(p.game.screen.redIndicatorShown) << name << ", tick " << tick;
            ASSERT_FALSE(p.game.screen.greenIndicatorShown) << name << ", tick " << tick;
        }
        EXPECT_GT(wallsSeen, 0) << name;
        EXPECT_GT(p.game.history.positions().size(), 2u) << name << ": red moved on";
        EXPECT_TRUE(s.matchOver || p.game.board.canMove(Cell::Green, 7)) << name;
    }
}

// Red's copy to c1 walls green in: the arrival itself keeps the turn with
// the computer, wipes the marker and shows red's turn, before any tick has
// looked at the stopped sides again.
TEST(ComputerTurn, AMoveThatWallsGreenInKeepsTheTurnAtItsArrival) {
    Position p(GameMode::Normal,
               {{4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}},
               {{1, 1}, {2, 1}});
    p.requestMove();
    ASSERT_GT(p.tickUntilLanded(), 0);
    ASSERT_EQ(p.game.board.at(3, 1), Cell::Red);
    ASSERT_EQ(p.game.board.at(2, 1), Cell::Red);
    EXPECT_FALSE(p.game.state.greenStopped) << "not yet seen by the ticks";
    EXPECT_FALSE(p.game.state.computerIdle) << "the computer asks for its next move";
    EXPECT_TRUE(p.game.screen.redIndicatorShown);
    EXPECT_FALSE(p.game.screen.greenIndicatorShown);
    EXPECT_EQ(p.frameAt(3, 1), render::kBoardBackground) << "no marker left behind";
    p.tick();
    EXPECT_TRUE(p.game.state.computerMoving) << "the next move is under way";
}

// Red begins against every strength: its first move comes by itself, and
// then the turn is green's.
TEST(ComputerTurn, WhenRedBeginsItMovesWithoutAClick) {
    for (GameMode mode : {GameMode::Easy, GameMode::Normal, GameMode::Hard}) {
        TestGame t(7);
        t.game.settings.gameMode = mode;
        t.game.state.redStartsNext = true;
        match::startMatch(t.game);
        EXPECT_TRUE(t.game.screen.redIndicatorShown) << static_cast<int>(mode);
        EXPECT_FALSE(t.game.screen.greenIndicatorShown) << static_cast<int>(mode);
        int ticks = 0;
        while (t.game.state.computersTurn() && ticks < 40) {
            match::frameTick(t.game);
            ++ticks;
        }
        EXPECT_LT(ticks, 40) << static_cast<int>(mode) << ": red has moved";
        int redBalls = 0;
        for (int x = 1; x <= 7; ++x) {
            for (int y = 1; y <= 7; ++y) {
                redBalls += t.game.board.at(x, y) == Cell::Red ? 1 : 0;
            }
        }
        EXPECT_GE(redBalls, 2) << static_cast<int>(mode);
        EXPECT_EQ(t.game.history.positions().size(), 2u) << static_cast<int>(mode) << ": one move";
        EXPECT_EQ(t.game.state.turnPhase, TurnPhase::GreenToPick) << static_cast<int>(mode);
        EXPECT_TRUE(t.game.screen.greenIndicatorShown) << static_cast<int>(mode);
        EXPECT_FALSE(t.game.screen.redIndicatorShown) << static_cast<int>(mode);
    }
}

// Red's other ball is walled in on (7, 7), so once Easy's jump from (4, 2)
// to (2, 2) has lifted its ball, red is stopped and the move halts. Clicks go
// through meanwhile: green may not land on the source, but it may take the
// target. Freed again, the marker goes on, finds the target taken, and the
// ball goes back where it came from.
TEST(ComputerTurn, AHaltedMoveWaitsForRoomAndGivesUpATargetGreenTook) {
    Position p(GameMode::Easy, {{4, 2}, {7, 7}}, {{1, 1}, {1, 2}, {1, 3}, {5, 3}},
               kWallAroundBottomRight);
    match::MatchState& s = p.game.state;
    p.requestMove();
    p.tick();
    ASSERT_EQ(p.underWay(), move(4, 2, 2, 2));
    const double markerX = s.markerX;
    for (int tick = 0; tick < 5; ++tick) {
        p.tick();
        ASSERT_TRUE(s.redStopped);
        EXPECT_EQ(s.markerX, markerX) << "no step while red is stopped";
        EXPECT_EQ(p.frameAt(4, 2), kRedFrame);
    }

    p.click(5, 3);
    p.click(4, 2);
    EXPECT_EQ(p.game.board.at(4, 2), Cell::Empty) << "the source waits for its ball";
    EXPECT_EQ(p.phase(), TurnPhase::GreenPicked);
    p.click(5, 3);  // taken back
    p.click(1, 2);
    p.click(2, 2);
    ASSERT_EQ(p.game.board.at(2, 2), Cell::Green);
    EXPECT_TRUE(s.computerMoving) << "green's move replaces nothing";

    p.put(Cell::Empty, {{6, 6}});  // red has room again
    ASSERT_GT(p.tickUntilLanded(), 0);
    EXPECT_EQ(p.game.board.at(2, 2), Cell::Green);
    EXPECT_EQ(p.game.board.at(4, 2), Cell::Red) << "the ball is back on its source";
    EXPECT_EQ(p.centreOf(4, 2), kRedBall);
    EXPECT_NE(p.frameAt(2, 2), kRedFrame);
    EXPECT_FALSE(s.computerIdle) << "the computer chooses again";
    p.tick();
    EXPECT_TRUE(s.computerMoving);
}

// Easy's only ball jumps from (4, 4) towards green's only ball on (7, 7). The
// ball in the air is still red's: red has not lost while it flies, and a
// clock running out meanwhile counts it, one ball each, a draw.
TEST(ComputerTurn, RedsOnlyBallInTheAirIsStillInTheMatch) {
    Position p(GameMode::Easy, {{4, 4}}, {{7, 7}});
    p.requestMove();
    p.tick();
    ASSERT_EQ(p.underWay(), move(4, 4, 6, 6));
    for (int tick = 0; tick < 6; ++tick) {
        p.tick();
        ASSERT_TRUE(p.game.state.computerMoving);
        EXPECT_FALSE(p.game.state.matchOver);
        EXPECT_TRUE(p.frontend.results.empty());
    }
    p.game.state.timeOut = true;
    p.tick();
    EXPECT_TRUE(p.game.state.matchOver);
    EXPECT_EQ(p.frontend.results, std::vector<MatchResult>{MatchResult::Draw});
}

// With its only ball in the air red has no ball on the board; were it
// counted as stopped, the move would halt for good.
TEST(ComputerTurn, RedsOnlyBallLandsFromItsJump) {
    Position p(GameMode::Easy, {{4, 4}}, {{7, 7}});
    p.requestMove();
    EXPECT_EQ(p.tickUntilLanded(), 10);
    EXPECT_EQ(p.game.board.at(6, 6), Cell::Red);
    EXPECT_EQ(p.game.board.at(7, 7), Cell::Red);
    p.tick();
    EXPECT_EQ(p.frontend.results, std::vector<MatchResult>{MatchResult::YouLost});
}

// Red on (4, 4) and (4, 6), green's last ball on (7, 7): Easy jumps to
// (6, 6) and converts it.
struct LastGreenBall : Position {
    LastGreenBall() : Position(GameMode::Easy, {{4, 4}, {4, 6}}, {{7, 7}}) {}
};

TEST(ComputerTurn, NothingIsChosenOrDecidedBehindADialog) {
    LastGreenBall p;
    match::MatchState& s = p.game.state;
    p.requestMove();
    p.game.screen.stageEnabled = false;
    for (int tick = 0; tick < 3; ++tick) {
        p.tick();
    }
    EXPECT_FALSE(s.computerMoving) << "no choice behind a dialog";
    EXPECT_FALSE(s.computerIdle) << "the request waits";
    p.game.screen.stageEnabled = true;
    p.tick();
    ASSERT_EQ(p.underWay(), move(4, 4, 6, 6));

    // The move under way still lands behind the pause dialog, but the match
    // it wins is decided only once the dialog is gone.
    match::pauseMatch(p.game);
    ASSERT_GT(p.tickUntilLanded(), 0);
    EXPECT_EQ(p.game.board.at(7, 7), Cell::Red);
    p.tick();
    EXPECT_FALSE(s.matchOver);
    EXPECT_TRUE(p.frontend.results.empty());
    match::resumeMatch(p.game);
    p.tick();
    EXPECT_TRUE(s.matchOver);
    EXPECT_EQ(p.frontend.results, std::vector<MatchResult>{MatchResult::YouLost});
}

// Given up behind the pause dialog, with the marker on its way or the ball
// landed and framed over the bare table: the next match starts on a freshly
// drawn empty table.
TEST(ComputerTurn, AbandoningDuringAMoveLeavesAnEmptyTable) {
    for (int ticksBehindTheDialog : {2, 12}) {
        LastGreenBall p;
        p.requestMove();
        p.tick();
        ASSERT_TRUE(p.game.state.computerMoving);
        match::pauseMatch(p.game);
        match::pauseShown(p.game);
        for (int tick = 0; tick < ticksBehindTheDialog; ++tick) {
            p.tick();
        }
        match::abandonMatch(p.game);
        const TestGame emptyTable(7);
        EXPECT_TRUE(samePicture(p.game.canvas, emptyTable.game.canvas)) << ticksBehindTheDialog;
        p.tick();
        p.tick();
        EXPECT_TRUE(samePicture(p.game.canvas, emptyTable.game.canvas)) << ticksBehindTheDialog;
    }
}

// Green copies onto the halted move's target, then clicks the ball it
// copied from. Were red's turn lowered to GreenPicked with nothing picked, no click
// could ever move a ball again.
TEST(ComputerTurn, TakingBackTheLeftOverPickDuringAHaltedMoveKeepsGreenPlaying) {
    Position p(GameMode::Easy, {{4, 2}, {7, 7}}, {{1, 1}, {1, 2}, {1, 3}, {5, 3}},
               kWallAroundBottomRight);
    p.requestMove();
    p.tick();
    p.tick();
    ASSERT_TRUE(p.game.state.redStopped);
    p.click(1, 2);
    p.click(2, 2);
    ASSERT_EQ(p.game.board.at(2, 2), Cell::Green);
    p.click(1, 2);
    EXPECT_FALSE(p.phase() == TurnPhase::GreenPicked && !p.game.state.ballPicked);
    p.click(1, 2);  // the pick taken back
    ASSERT_FALSE(p.game.state.ballPicked);

    p.put(Cell::Empty, {{6, 6}});
    for (int tick = 0; tick < 40; ++tick) {
        p.tick();
    }
    ASSERT_FALSE(p.game.state.computerMoving);
    std::optional<std::pair<int, int>> green;
    for (int x = 1; x <= 7 && !green; ++x) {
        for (int y = 1; y <= 7 && !green; ++y) {
            if (p.game.board.at(x, y) == Cell::Green && p.game.board.hasRoom(x, y)) {
                green = {x, y};
            }
        }
    }
    ASSERT_TRUE(green);
    p.click(green->first, green->second);
    EXPECT_EQ(p.phase(), TurnPhase::GreenPicked);
    EXPECT_TRUE(p.game.state.ballPicked);
}

// The "Hard" computer's search seen from the tick: a thinker that answers
// when the test says so and remembers what it was asked.
struct ScriptedThinker : match::Thinker {
    void start(const match::Board& board, int, Cell) override {
        asked.push_back(board);
        ready.reset();
    }
    std::optional<match::Answer> answer() override { return std::exchange(ready, std::nullopt); }
    void cancel() override {
        ++cancels;
        ready.reset();
    }
    void finish(std::optional<CandidateMove> choice) {
        ready = match::Answer{asked.back(), choice};
    }

    std::vector<match::Board> asked;
    int cancels = 0;
    std::optional<match::Answer> ready;
};

// Red on (1, 1) and (7, 7), green on (3, 3) and (5, 5), the move requested.
struct HardToMove : Position {
    HardToMove() : Position(GameMode::Hard, {{1, 1}, {7, 7}}, {{3, 3}, {5, 5}}) {
        auto scripted = std::make_unique<ScriptedThinker>();
        thinker = scripted.get();
        game.thinker = std::move(scripted);
        requestMove();
    }
    ScriptedThinker* thinker;
};

TEST(HardTurn, ThinksWhileTheTicksGoOnThenPlaysItsAnswerLikeAnyComputerMove) {
    HardToMove p;
    const match::MatchState& s = p.game.state;
    for (int tick = 0; tick < 5; ++tick) {
        p.tick();
    }
    ASSERT_EQ(p.thinker->asked.size(), 1u) << "one search for one request";
    EXPECT_EQ(p.thinker->asked[0], p.game.board);
    EXPECT_TRUE(s.computerThinking);
    EXPECT_FALSE(s.computerIdle) << "the move stays requested";
    EXPECT_FALSE(s.computerMoving);
    EXPECT_TRUE(p.game.screen.redIndicatorShown);

    // Green cannot slip in a second move while red thinks.
    p.click(3, 3);
    p.click(4, 4);
    EXPECT_FALSE(s.ballPicked);
    EXPECT_EQ(p.game.board.at(4, 4), Cell::Empty);

    p.thinker->finish(move(1, 1, 2, 2));
    p.tick();
    EXPECT_FALSE(s.computerThinking);
    ASSERT_TRUE(s.computerMoving);
    EXPECT_EQ(p.underWay(), move(1, 1, 2, 2));
    ASSERT_GT(p.tickUntilLanded(), 0);
    EXPECT_EQ(p.game.board.at(2, 2), Cell::Red);
    EXPECT_EQ(p.game.board.at(3, 3), Cell::Red) << "converted on arrival";
    EXPECT_EQ(p.centreOf(2, 2), kRedBall);
    EXPECT_EQ(s.turnPhase, TurnPhase::GreenToPick);
}

TEST(HardTurn, AnAnswerAboutABoardThatChangedMeanwhileIsThrownAway) {
    HardToMove p;
    p.tick();
    p.game.board.set(5, 5, Cell::Empty);  // as a Mystic wipe does
    p.thinker->finish(move(1, 1, 2, 2));
    p.tick();
    EXPECT_FALSE(p.game.state.computerMoving);
    ASSERT_EQ(p.thinker->asked.size(), 2u) << "thinks again";
    EXPECT_EQ(p.thinker->asked[1], p.game.board);
    p.thinker->finish(move(7, 7, 6, 6));
    p.tick();
    EXPECT_EQ(p.underWay(), move(7, 7, 6, 6));
}

TEST(HardTurn, WithNoMoveForRedTheRequestIsDropped) {
    HardToMove p;
    p.tick();
    p.thinker->finish(std::nullopt);
    p.tick();
    EXPECT_TRUE(p.game.state.computerIdle);
    EXPECT_FALSE(p.game.state.computerThinking);
    EXPECT_FALSE(p.game.state.computerMoving);
}

// Behind the pause dialog the search may end, but nothing is played until
// the dialog goes; giving the match up drops the search for good.
TEST(HardTurn, APauseHoldsTheAnswerAndAbandoningDropsTheSearch) {
    HardToMove p;
    p.tick();
    match::pauseMatch(p.game);
    match::pauseShown(p.game);
    p.thinker->finish(move(1, 1, 2, 2));
    p.tick();
    EXPECT_FALSE(p.game.state.computerMoving);
    match::resumeMatch(p.game);
    p.tick();
    EXPECT_EQ(p.underWay(), move(1, 1, 2, 2));

    HardToMove q;
    q.tick();
    match::pauseMatch(q.game);
    match::pauseShown(q.game);
    match::abandonMatch(q.game);
    EXPECT_GE(q.thinker->cancels, 1);
    EXPECT_FALSE(q.game.state.computerThinking);
    q.tick();
    EXPECT_FALSE(q.game.state.computerMoving);
    EXPECT_EQ(q.thinker->asked.size(), 1u);
}

// The program's thinker, on its own thread: it answers about the board it
// was given, the latest start wins, and a cancelled search never answers.
TEST(BackgroundThinker, AnswersAboutTheLatestBoardAndNeverAfterACancel) {
    search::Budget budget;
    budget.maxNodes = 5000;
    budget.maxTime = {};
    match::Board opening;
    opening.reset(7);
    opening.set(1, 1, Cell::Green);
    opening.set(7, 7, Cell::Green);
    opening.set(7, 1, Cell::Red);
    opening.set(1, 7, Cell::Red);
    match::Board later = opening;
    later.set(2, 2, Cell::Green);

    const auto waitForAnswer = [](match::Thinker& thinker) {
        // Bounded, so that a thinker that never answers fails the test.
        for (int wait = 0; wait < 10000; ++wait) {
            if (std::optional<match::Answer> answer = thinker.answer()) {
                return answer;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::optional<match::Answer>{};
    };

    match::BackgroundThinker thinker(budget);
    thinker.start(opening, 7, Cell::Red);
    thinker.start(later, 7, Cell::Red);
    const std::optional<match::Answer> answer = waitForAnswer(thinker);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->position, later);
    ASSERT_TRUE(answer->move.has_value());
    EXPECT_EQ(later.at(answer->move->fromX, answer->move->fromY), Cell::Red);
    EXPECT_EQ(later.at(answer->move->toX, answer->move->toY), Cell::Empty);
    EXPECT_FALSE(thinker.answer().has_value()) << "an answer is taken once";

    thinker.start(opening, 7, Cell::Red);
    thinker.cancel();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(thinker.answer().has_value());

    // Left thinking: the destructor stops and joins the worker.
    thinker.start(opening, 7, Cell::Red);
}

}  // namespace
