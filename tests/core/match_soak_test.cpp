// Thousands of random clicks, ticks and pauses over random matches: two
// players on every table size, and against both computer strengths, timed and
// untimed. After every event the board must be sound and the match must still
// be able to go on; after every tick the points shown must be the balls on
// the board. The sanitizer build runs this too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "match/frame_tick.h"
#include "match/match_clock.h"
#include "match/match_flow.h"
#include "match/scoring.h"
#include "match/table_drawing.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::GameMode;
using match::MatchResult;
using match::TurnPhase;

std::pair<std::string, std::string> countsOf(const match::Game& g) {
    int green = 0;
    int red = 0;
    const int n = g.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            green += g.board.at(x, y) == Cell::Green ? 1 : 0;
            red += g.board.at(x, y) == Cell::Red ? 1 : 0;
        }
    }
    return {match::pointsCaption(green), match::pointsCaption(red)};
}

TEST(MatchSoak, RandomPlayKeepsTheBoardSoundAndTheMatchPlayable) {
    std::mt19937 dice(20261214);
    int finished = 0;
    for (int round = 0; round < 60; ++round) {
        const int n = 5 + round % 3;
        testing_support::MatchFixture m(n);
        match::Game& g = m.game;
        for (int event = 0; event < 400 && !g.state.matchOver; ++event) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(dice);
            if (kind < 6) {
                // Anywhere on the board area, the last pixel column and row included.
                std::uniform_int_distribution<int> pixel(0, 80 * n);
                match::BoxMouseDown(g, pixel(dice), pixel(dice));
            } else if (kind < 9) {
                match::frameTick(g);
                if (!g.state.matchOver) {
                    ASSERT_EQ(m.frontend.points, countsOf(g))
                        << "round " << round << " event " << event;
                }
            } else {
                match::pauseTurnPhase(g);
                match::TablaKi(g, match::TableDrawing::Bare);
                match::TablaKi(g, match::TableDrawing::Position);
            }
            ASSERT_TRUE(g.board.isConsistent(n)) << "round " << round << " event " << event;
            const TurnPhase phase = g.state.turnPhase;
            ASSERT_TRUE(phase >= TurnPhase::GreenToPick && phase <= TurnPhase::RedMoved);
            if (phase == TurnPhase::GreenPicked || phase == TurnPhase::RedPicked) {
                ASSERT_TRUE(g.state.selectionActive)
                    << "a pick phase with nothing picked can never go on";
            }
        }
        finished += g.state.matchOver ? 1 : 0;
    }
    EXPECT_GT(finished, 0) << "random play should finish some matches";
}

// The balls of each colour on the board, and the computer's ball in the air.
struct Tally {
    int green = 0;
    int red = 0;
    int inFlight = 0;

    int total() const { return green + red + inFlight; }
};

Tally tallyOf(const match::Game& g) {
    Tally t;
    const int n = g.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            t.green += g.board.at(x, y) == Cell::Green ? 1 : 0;
            t.red += g.board.at(x, y) == Cell::Red ? 1 : 0;
        }
    }
    t.inFlight = g.state.redBallInFlight() ? 1 : 0;
    return t;
}

// Between two events the balls change only by a move: at most one cell loses
// its ball (a jump's source) and at most one gains one (where a move lands, or
// where a given-up jump goes back); a conversion only swaps colours; holes
// stay holes. Counting the ball in the air as present, a copy adds one ball
// next to a ball of its colour, a jump lands two steps from the cell it
// leaves, and nothing else changes the total.
::testing::AssertionResult onlyMoves(const match::Board& before, const Tally& was,
                                     const match::Game& g) {
    const int n = g.settings.tableSize;
    int emptied = 0;
    int filled = 0;
    std::pair<int, int> left;
    std::pair<int, int> landed;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell a = before.at(x, y);
            const Cell b = g.board.at(x, y);
            if ((a == Cell::Blocked) != (b == Cell::Blocked)) {
                return ::testing::AssertionFailure() << "hole changed at " << x << "," << y;
            }
            if (a != Cell::Empty && b == Cell::Empty) {
                ++emptied;
                left = {x, y};
            }
            if (a == Cell::Empty && b != Cell::Empty) {
                ++filled;
                landed = {x, y};
            }
        }
    }
    const Tally now = tallyOf(g);
    const int added = now.total() - was.total();
    if (emptied > 1 || filled > 1 || added < 0 || added > filled) {
        return ::testing::AssertionFailure()
               << emptied << " emptied, " << filled << " filled, total " << was.total() << " -> "
               << now.total() << " (in the air " << was.inFlight << " -> " << now.inFlight << ")";
    }
    const auto [lx, ly] = landed;
    if (added == 1) {
        bool source = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                source = source || before.at(lx + dx, ly + dy) == g.board.at(lx, ly);
            }
        }
        if (!source) {
            return ::testing::AssertionFailure() << "a ball appeared on " << lx << "," << ly
                                                 << " with none of its colour beside it";
        }
    }
    if (emptied == 1 && filled == 1 &&
        std::max(std::abs(left.first - lx), std::abs(left.second - ly)) != 2) {
        return ::testing::AssertionFailure() << "a ball went from " << left.first << ","
                                             << left.second << " to " << lx << "," << ly;
    }
    return ::testing::AssertionSuccess();
}

struct SoakMatch {
    GameMode mode;
    int tableSize;
    int minutes;
};

TEST(MatchSoak, AgainstTheComputerAndTheClockNoBallAppearsOrVanishes) {
    // The computer plays on 7 x 7 only.
    const SoakMatch matches[] = {
        {GameMode::Easy, 7, match::kNoTimeLimit},
        {GameMode::Normal, 7, match::kNoTimeLimit},
        {GameMode::Easy, 7, 1},
        {GameMode::Normal, 7, 1},
        {GameMode::TwoPlayers, 5, 1},
        {GameMode::TwoPlayers, 6, 1},
        {GameMode::TwoPlayers, 7, 1},
    };
    std::mt19937 dice(20270105);
    int finished = 0;
    int timedOut = 0;
    int computerMoves = 0;
    for (int round = 0; round < 21; ++round) {
        const SoakMatch& setup = matches[round % std::size(matches)];
        const int n = setup.tableSize;
        testing_support::MatchFixture m(n, setup.mode);
        match::Game& g = m.game;
        g.settings.timeSetting = static_cast<std::uint8_t>(setup.minutes);
        match::StartMatchClock(g);

        match::Board before = g.board;
        Tally was = tallyOf(g);
        bool wasMoving = false;
        int event = 0;
        // One event: what it did must be a move or nothing.
        const auto check = [&](const char* what) {
            ++event;
            ASSERT_TRUE(g.board.isConsistent(n))
                << what << ", round " << round << " event " << event;
            ASSERT_TRUE(onlyMoves(before, was, g))
                << what << ", round " << round << " event " << event;
            const TurnPhase phase = g.state.turnPhase;
            ASSERT_TRUE(phase >= TurnPhase::GreenToPick && phase <= TurnPhase::RedMoved);
            if (phase == TurnPhase::GreenPicked || phase == TurnPhase::RedPicked) {
                ASSERT_TRUE(g.state.selectionActive)
                    << "a pick phase with nothing picked can never go on: " << what << ", round "
                    << round << " event " << event;
            }
            computerMoves += g.state.computerMoving && !wasMoving ? 1 : 0;
            wasMoving = g.state.computerMoving;
            before = g.board;
            was = tallyOf(g);
        };
        // The points are counted at the start of the tick, before the
        // computer lifts or lands a ball.
        const auto tick = [&] {
            const auto counts = countsOf(g);
            match::frameTick(g);
            if (!g.state.matchOver) {
                ASSERT_EQ(m.frontend.points, counts) << "round " << round << " event " << event;
            }
        };

        while (event < 1500 && !g.state.matchOver && !HasFatalFailure()) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(dice);
            if (kind < 5) {
                // Clicks a player might make: on a green ball, near the ball
                // picked, or anywhere on the board area.
                std::uniform_int_distribution<int> cell(1, n);
                std::uniform_int_distribution<int> step(-2, 2);
                int x = cell(dice);
                int y = cell(dice);
                if (kind < 2) {
                    for (int tries = 0; tries < 20 && g.board.at(x, y) != Cell::Green; ++tries) {
                        x = cell(dice);
                        y = cell(dice);
                    }
                } else if (kind < 4 && g.state.selectionActive) {
                    x = std::clamp(g.state.selX + step(dice), 1, n);
                    y = std::clamp(g.state.selY + step(dice), 1, n);
                }
                std::uniform_int_distribution<int> within(0, 79);
                match::BoxMouseDown(g, 80 * (x - 1) + within(dice), 80 * (y - 1) + within(dice));
                check("click");
            } else if (kind < 9) {
                const int ticks = std::uniform_int_distribution<int>(1, 10)(dice);
                for (int i = 0; i < ticks && !g.state.matchOver && !HasFatalFailure(); ++i) {
                    tick();
                    check("tick");
                }
            } else {
                match::pauseMatch(g);
                check("pause");
                match::pauseShown(g);
                check("pause shown");
                const int ticks = std::uniform_int_distribution<int>(0, 6)(dice);
                for (int i = 0; i < ticks && !HasFatalFailure(); ++i) {
                    match::frameTick(g);
                    check("tick behind the pause dialog");
                }
                match::resumeMatch(g);
                check("resume");
            }
        }
        if (g.state.matchOver) {
            ++finished;
            timedOut += g.state.timeOut ? 1 : 0;
            // The result counts the ball in the air for red.
            const Tally end = tallyOf(g);
            const int red = end.red + end.inFlight;
            const bool computer = match::againstComputer(setup.mode);
            const MatchResult expected =
                end.green == red  ? MatchResult::Draw
                : end.green > red ? (computer ? MatchResult::YouWin : MatchResult::GreenWins)
                                  : (computer ? MatchResult::YouLost : MatchResult::RedWins);
            EXPECT_EQ(g.state.result, expected) << "round " << round;
        }
    }
    EXPECT_GT(finished, 0) << "random play should finish some matches";
    EXPECT_GT(timedOut, 0) << "some clocks should run out";
    EXPECT_GT(computerMoves, 0);
}

}  // namespace
