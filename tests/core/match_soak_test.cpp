// Thousands of random clicks, ticks and pauses over random two-player
// matches on every table size. After every event the board must be sound and
// the match must still be able to go on; after every tick the points shown
// must be the balls on the board. The sanitizer build runs this too.
#include <gtest/gtest.h>

#include <random>

#include "match/frame_tick.h"
#include "match/scoring.h"
#include "match/table_drawing.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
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

}  // namespace
