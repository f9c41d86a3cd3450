// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the frame tick may rest: only where the ticks that would follow
// change nothing, and never while the computer has a turn to play.
#include <gtest/gtest.h>

#include <functional>

#include "match/frame_tick.h"
#include "match/game.h"
#include "match/hint.h"
#include "match/match_clock.h"
#include "tests/support/match_fixture.h"

namespace {

using match::GameMode;
using match::TableStyle;
using match::TickNeed;
using testing_support::MatchFixture;

// Ticks as the shell does while the tick has work or the last one changed
// something; the number of ticks it took to come to rest, or -1.
int tickToRest(match::Game& game, int most = 3000) {
    // Counts the ticks run, the quiet one included, so a game already at rest gives 1. A quiet
    // tick alone is not enough: the need must also be None, so a game whose clock still runs
    // (ClockOnly) never counts as resting and uses up all the ticks.
    for (int ticks = 1; ticks <= most; ++ticks) {
        const bool changed = match::frameTick(game);
        if (!changed && match::frameTickNeed(game, {}) == TickNeed::None) {
            return ticks;
        }
    }
    // Never at rest within the limit. The caller asserts a result above 0, so -1 fails there.
    return -1;
}

// One row of the table below: the settings a match begins with, what is then done to it, and the
// need expected.
struct RestCase {
    const char* what;
    GameMode mode;
    TableStyle style;
    int minutes;
    // Runs after the clock has been started, and either clicks as a player would or sets state
    // flags directly to reach a moment that is hard to click into.
    std::function<void(MatchFixture&)> play;
    TickNeed need;  // right after play, before any tick
};

// A timed match against "Hard", the clicks that start it, a Mystic table:
// each state says whether the next tick has work.
TEST(FrameTickRest, EachStateSaysWhetherTheTickHasWork) {
    // Green's ball goes from (1, 1) to its neighbour (2, 2). No tick runs afterwards, so against
    // the computer the answer is still wholly outstanding when the need is asked.
    const auto greenCopies = [](MatchFixture& f) {
        f.click(1, 1);
        f.click(2, 2);
    };
    const RestCase cases[] = {
        {"a two-player match waiting for green", GameMode::TwoPlayers, TableStyle::Default,
         match::kNoTimeLimit, [](MatchFixture&) {}, TickNeed::None},
        {"a two-player match, a ball picked", GameMode::TwoPlayers, TableStyle::Default,
         match::kNoTimeLimit, [](MatchFixture& f) { f.click(1, 1); }, TickNeed::None},
        {"Easy to answer green's copy", GameMode::Easy, TableStyle::Default, match::kNoTimeLimit,
         greenCopies, TickNeed::EveryTick},
        {"Hard to answer green's copy", GameMode::Hard, TableStyle::Default, match::kNoTimeLimit,
         greenCopies, TickNeed::EveryTick},
        {"red's turn handed to the computer with no request", GameMode::Normal, TableStyle::Default,
         match::kNoTimeLimit,
         [](MatchFixture& f) {
             // Both fields are set by hand: red is to pick while the computer counts as idle, a
             // pairing in which only a further tick can get the computer going.
             f.game.state.turnPhase = match::TurnPhase::RedToPick;
             f.game.state.computerIdle = true;
         },
         TickNeed::EveryTick},
        {"green stopped on its own turn, to pass to the computer", GameMode::Easy,
         TableStyle::Default, match::kNoTimeLimit,
         [](MatchFixture& f) { f.game.state.greenStopped = true; }, TickNeed::EveryTick},
        {"the computer's turn behind a dialog", GameMode::Easy, TableStyle::Default,
         match::kNoTimeLimit,
         [&greenCopies](MatchFixture& f) {
             greenCopies(f);
             // The same position as "Easy to answer green's copy" but for this flag, which alone
             // turns the expected need from EveryTick to None.
             f.game.screen.stageEnabled = false;
         },
         TickNeed::None},
        {"the computer's move under way behind a dialog", GameMode::Easy, TableStyle::Default,
         match::kNoTimeLimit,
         [](MatchFixture& f) {
             // Unlike a turn that is merely waiting, a move already under way keeps the tick
             // working although the stage is disabled.
             f.game.state.computerMoving = true;
             f.game.screen.stageEnabled = false;
         },
         TickNeed::EveryTick},
        {"the computer's move under way after the match ended", GameMode::Easy, TableStyle::Default,
         match::kNoTimeLimit,
         [](MatchFixture& f) {
             f.game.state.computerMoving = true;
             // The end of the match outweighs a move under way: computerMoving is still true here,
             // yet None is expected.
             f.game.state.matchOver = true;
         },
         TickNeed::None},
        {"a timed match before the first click", GameMode::TwoPlayers, TableStyle::Default, 3,
         [](MatchFixture&) {}, TickNeed::None},
        {"a timed match under way", GameMode::TwoPlayers, TableStyle::Default, 3,
         [](MatchFixture& f) { f.click(1, 1); }, TickNeed::ClockOnly},
        {"a timed match behind a dialog", GameMode::TwoPlayers, TableStyle::Default, 3,
         [](MatchFixture& f) {
             // The click has to come first. Without it the clock would not be running yet and None
             // would be expected anyway, so the disabled stage would prove nothing.
             f.click(1, 1);
             f.game.screen.stageEnabled = false;
         },
         TickNeed::None},
        {"a Mystic table before the first click", GameMode::TwoPlayers, TableStyle::Mystic,
         match::kNoTimeLimit, [](MatchFixture&) {}, TickNeed::None},
        {"a Mystic table under way", GameMode::TwoPlayers, TableStyle::Mystic, match::kNoTimeLimit,
         [](MatchFixture& f) { f.click(1, 1); }, TickNeed::EveryTick},
        {"a hint being searched", GameMode::TwoPlayers, TableStyle::Default, match::kNoTimeLimit,
         [](MatchFixture& f) { f.game.hint.thinking = true; }, TickNeed::EveryTick},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.what);
        MatchFixture f(c.mode == GameMode::TwoPlayers ? 5 : 7, c.mode);
        // The fixture knows only size and mode, so style and time are set here, before
        // startMatchClock, for the clock to start from this row's minutes.
        f.game.settings.tableStyle = c.style;
        f.game.settings.timeSetting = static_cast<std::uint8_t>(c.minutes);
        match::startMatchClock(f.game);
        c.play(f);
        // The three questions are put to the same unticked state, so a difference between the
        // answers comes from the flags passed in and not from the match.
        EXPECT_EQ(match::frameTickNeed(f.game, {}), c.need);
        // Sliding panels or a shrinking window ask for every tick whatever the match needs, even
        // in the rows that expect None, such as the match that is over.
        EXPECT_EQ(match::frameTickNeed(f.game, {.panelsSliding = true}), TickNeed::EveryTick);
        EXPECT_EQ(match::frameTickNeed(f.game, {.windowShrinking = true}), TickNeed::EveryTick);
    }
}

// Wherever the tick comes to rest, a thousand more ticks change nothing
// that the rules hold; the computer's answer has landed first.
TEST(FrameTickRest, AtRestFurtherTicksChangeNothing) {
    for (const GameMode mode :
         {GameMode::TwoPlayers, GameMode::Easy, GameMode::Normal, GameMode::Hard}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MatchFixture f(7, mode);
        f.click(1, 1);
        f.click(2, 2);
        // The -1 of a game that never rests fails here and ends the whole test, as the comparisons
        // below mean nothing before rest.
        ASSERT_GT(tickToRest(f.game), 0);
        // With two players nobody answers for red, so the turn stays with red after green's copy
        // and these checks would not hold.
        if (mode != GameMode::TwoPlayers) {
            EXPECT_EQ(f.game.state.turnPhase, match::TurnPhase::GreenToPick) << "red answered";
            EXPECT_TRUE(f.game.state.computerIdle && !f.game.state.computerMoving);
        }
        // Copies, not references: they must keep the resting state while the game goes on ticking.
        const match::MatchState state = f.game.state;
        const match::Board board = f.game.board;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_FALSE(match::frameTick(f.game)) << "tick " << i;
        }
        // Compared as well as the return values, so that a tick which changes something but
        // reports no change is caught too.
        EXPECT_EQ(f.game.state, state);
        EXPECT_EQ(f.game.board, board);
    }
}

}  // namespace
