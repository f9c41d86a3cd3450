// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The match clock: set at the start, run only while the match is really
// played, and out exactly when its minutes are spent.
#include "match/match_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "match/frame_tick.h"
#include "match/match_flow.h"
#include "match/match_start.h"
#include "tests/support/match_fixture.h"

namespace {

using match::MatchResult;
using testing_support::MatchFixture;
using testing_support::TestGame;

using Clock = std::pair<std::string, std::string>;

TEST(MatchClock, TheTimeBarGivesNoLimitOrOneToTenMinutes) {
    const int minutes[] = {match::kNoTimeLimit, 1, 3, 5, 7, 10};
    for (int position = 0; position <= 5; ++position) {
        EXPECT_EQ(match::timeSettingAt(position), minutes[position]) << position;
    }
}

TEST(MatchClock, StartsFullOrShowsDashesForAnUntimedMatch) {
    const struct {
        int minutes;
        Clock shown;
        int minutesLeft;
    } table[] = {
        {10, {"10", "00"}, 32}, {match::kNoTimeLimit, {"--", "--"}, 48}, {3, {"03", "00"}, 32}};
    TestGame t(7);
    for (const auto& c : table) {
        t.game.settings.timeSetting = static_cast<std::uint8_t>(c.minutes);
        t.game.state.timeOut = true;
        match::startMatchClock(t.game);
        EXPECT_EQ(t.frontend.clock, c.shown) << c.minutes;
        EXPECT_EQ(t.frontend.clockMinutesLeft, c.minutesLeft) << c.minutes;
        EXPECT_FALSE(t.game.state.timeOut) << c.minutes;
    }
}

// A started two-player match with a clock of the given minutes and the board
// already clicked.
struct TimedMatch : MatchFixture {
    explicit TimedMatch(int minutes) : MatchFixture(7) {
        game.settings.timeSetting = static_cast<std::uint8_t>(minutes);
        match::startMatchClock(game);
        game.state.boardTouched = true;
    }
};

// The clock stands still unless the status panel has come to rest, no dialog
// is up, the match goes on and the board has been clicked since Start; once
// nothing holds it back it runs from the next tick.
TEST(MatchClock, RunsOnlyWhileTheMatchIsReallyPlayed) {
    struct Hold {
        const char* what;
        bool panelAtRest;
        void (*hold)(match::Game&);
        void (*release)(match::Game&);
    };
    const Hold table[] = {
        {"status panel moving", false, [](match::Game&) {}, [](match::Game&) {}},
        {"dialog up", true, [](match::Game& g) { g.screen.stageEnabled = false; },
         [](match::Game& g) { g.screen.stageEnabled = true; }},
        {"match over", true, [](match::Game& g) { g.state.matchOver = true; },
         [](match::Game& g) { g.state.matchOver = false; }},
        {"board not clicked", true, [](match::Game& g) { g.state.boardTouched = false; },
         [](match::Game& g) { g.state.boardTouched = true; }},
    };
    for (const Hold& c : table) {
        TimedMatch m(10);
        c.hold(m.game);
        for (int tick = 0; tick < 20; ++tick) {
            match::frameTick(m.game, c.panelAtRest);
        }
        EXPECT_EQ(m.frontend.clock, (Clock{"10", "00"})) << c.what;
        EXPECT_EQ(m.game.state.clockMinutes, 10) << c.what;
        c.release(m.game);
        match::frameTick(m.game, true);
        EXPECT_EQ(m.frontend.clock, (Clock{"09", "59"})) << c.what;
    }

    TimedMatch untimed(match::kNoTimeLimit);
    for (int tick = 0; tick < 600; ++tick) {
        match::frameTick(untimed.game);
    }
    EXPECT_EQ(untimed.frontend.clock, (Clock{"--", "--"}));
    EXPECT_FALSE(untimed.game.state.timeOut);
    EXPECT_FALSE(untimed.game.state.matchOver);
}

// A minute is 450 ticks of 0.13 s, and the last runs out on the tick after
// them: on the 451st of a one-minute match, not on the 450th.
TEST(MatchClock, OneMinuteRunsOutOnThe451stTick) {
    TimedMatch m(1);
    for (int tick = 1; tick <= 450; ++tick) {
        match::tickMatchClock(m.game, true);
        ASSERT_FALSE(m.game.state.timeOut) << tick;
    }
    EXPECT_EQ(m.frontend.clock, (Clock{"00", "01"}));
    match::tickMatchClock(m.game, true);
    EXPECT_TRUE(m.game.state.timeOut);
    EXPECT_EQ(m.frontend.clock, (Clock{"00", "00"}));
    EXPECT_EQ(m.frontend.clockMinutesLeft, 32);

    match::frameTick(m.game);
    EXPECT_TRUE(m.game.state.matchOver) << "the next tick ends the match";
    EXPECT_EQ(m.frontend.results, std::vector<MatchResult>{MatchResult::Draw});
}

// The ticks that the shell may sleep through while only the clock runs show
// nothing new, and the one named shows the change: over a whole minute the
// clock still runs out on the 451st tick, and each shown second is counted.
TEST(MatchClock, TheTicksUntilAChangeShowNothingNew) {
    TimedMatch m(1);
    int ticks = 0;
    int changes = 0;
    while (!m.game.state.timeOut && ticks < 1000) {
        const int wait = match::ticksUntilClockChanges(m.game);
        const Clock shown = m.frontend.clock;
        for (int tick = 1; tick < wait; ++tick) {
            match::tickMatchClock(m.game, true);
            ASSERT_EQ(m.frontend.clock, shown) << "tick " << ticks + tick;
        }
        match::tickMatchClock(m.game, true);
        ticks += wait;
        ++changes;
        ASSERT_NE(m.frontend.clock, shown) << "tick " << ticks;
    }
    EXPECT_EQ(ticks, 451);
    EXPECT_EQ(changes, 60) << "01:00 to 00:59, on to 00:01, then 00:00";
}

// Every caption shown while ten minutes run down: two digits each, never the
// full "10" once running, never going up, with single seconds as "07".
TEST(MatchClock, CountsDownInTwoDigitsFromNineFiftyNine) {
    TimedMatch m(10);
    match::tickMatchClock(m.game, true);
    EXPECT_EQ(m.frontend.clock, (Clock{"09", "59"}));
    int ticks = 1;
    int last = 10 * 60;
    bool sawSevenSeconds = false;
    while (!m.game.state.timeOut && ticks < 5000) {
        const auto& [minutes, seconds] = m.frontend.clock;
        ASSERT_EQ(minutes.size(), 2u) << minutes;
        ASSERT_EQ(seconds.size(), 2u) << seconds;
        ASSERT_NE(minutes, "10") << "tick " << ticks;
        const int left = std::stoi(minutes) * 60 + std::stoi(seconds);
        ASSERT_LE(left, last) << minutes << ":" << seconds;
        ASSERT_LT(std::stoi(seconds), 60) << minutes << ":" << seconds;
        last = left;
        sawSevenSeconds = sawSevenSeconds || seconds == "07";
        match::tickMatchClock(m.game, true);
        ++ticks;
    }
    EXPECT_TRUE(sawSevenSeconds);
    EXPECT_EQ(ticks, 10 * 450 + 1);
}

// The clock that ran out is cleared by the next Start, even when that match
// is untimed and never touches the clock again.
TEST(MatchClock, ATimeOutDoesNotEndTheNextUntimedMatch) {
    TimedMatch m(1);
    for (int tick = 0; tick < 460 && !m.game.state.matchOver; ++tick) {
        match::frameTick(m.game);
    }
    ASSERT_TRUE(m.game.state.matchOver);
    match::gameOverShown(m.game);
    match::closeGameOver(m.game);
    m.game.settings.timeSetting = match::kNoTimeLimit;
    match::startMatch(m.game);
    m.frontend.results.clear();
    match::frameTick(m.game);
    EXPECT_FALSE(m.game.state.matchOver);
    EXPECT_TRUE(m.frontend.results.empty());
    EXPECT_EQ(m.frontend.clock, (Clock{"--", "--"}));
}

}  // namespace
