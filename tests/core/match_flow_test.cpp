// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/frame_tick.h"
#include "match/sound.h"
#include "render/ball.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::Effect;
using match::MatchResult;
using match::TurnPhase;
using testing_support::Effects;
using testing_support::MatchFixture;
using testing_support::TestGame;

using Music = std::vector<std::string>;

// The colours a ball is expected to show at the middle of its cell. Tests compare them with
// centreOf, so one pixel is enough to tell green, red and a hole apart.
const render::Rgb kGreenBall = render::highlightColour(render::BallColour::Green, 0);
const render::Rgb kRedBall = render::highlightColour(render::BallColour::Red, 0);

// Cells are 80 pixels wide and numbered from 1, so cell 1 has its centre at pixel 40 and cell 5 at
// 80 * 5 - 40 = 360.
render::Rgb centreOf(const match::Game& g, int x, int y) {
    return g.canvas.pixel(80 * x - 40, 80 * y - 40);
}

// Compares the canvases over their full width and height, so a stray mark outside the table counts
// too. The braces make the product a std::size_t from the start instead of an int widened
// afterwards.
bool samePicture(const render::Canvas& a, const render::Canvas& b) {
    const std::size_t size = std::size_t{render::Canvas::kWidth} * render::Canvas::kHeight;
    return std::equal(a.bits(), a.bits() + size, b.bits());
}

// A hole counts as well as a ball: a Blocked cell makes this false. Cells beyond the table size
// are not looked at.
bool tableEmpty(const match::Game& g) {
    const int n = g.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            if (g.board.at(x, y) != Cell::Empty) {
                return false;
            }
        }
    }
    return true;
}

TEST(Pause, DisablesTheWindowAndTakesTheTurnBackByThePauseRule) {
    // A pick is undone, so the same colour picks again. In the last row red's move is already
    // made; that stands and the turn goes to green.
    const std::pair<TurnPhase, TurnPhase> table[] = {
        {TurnPhase::GreenPicked, TurnPhase::GreenToPick},
        {TurnPhase::RedPicked, TurnPhase::RedToPick},
        {TurnPhase::RedMoved, TurnPhase::GreenToPick}};
    for (auto [before, after] : table) {
        // A new match for each row, since the pause of the row before leaves the window disabled.
        MatchFixture m;
        m.game.state.turnPhase = before;
        match::pauseMatch(m.game);
        EXPECT_FALSE(m.game.screen.stageEnabled) << static_cast<int>(before);
        EXPECT_EQ(m.phase(), after) << static_cast<int>(before);
    }
}

// While paused the position cannot be studied: the canvas shows the table as
// it looks before Start, while the board keeps every ball and hole. "No"
// brings balls and holes back, but not the frame of a pick the pause took
// back.
TEST(Pause, HidesThePositionUntilTheMatchResumes) {
    MatchFixture m(5);
    // The hole is put on the board by hand, so the picture has a ball, a hole and, after the
    // click, a frame to hide.
    m.put(Cell::Blocked, {{3, 3}});
    m.click(1, 1);
    // Without a frame here, the later checks that it has gone would pass without proving anything.
    ASSERT_EQ(m.frameAt(1, 1), testing_support::kGreenFrame);
    const match::Board before = m.game.board;

    match::pauseMatch(m.game);
    // Forgets what was recorded so far, so the effects and presentations below come from
    // pauseShown alone.
    m.frontend = {};
    match::pauseShown(m.game);
    EXPECT_EQ(m.frontend.effects, Effects{Effect::Pause});
    EXPECT_GE(m.frontend.presentations, 1);
    // A game that was never started serves as the reference: its canvas shows a 5 x 5 table before
    // Start.
    const TestGame emptyTable(5);
    EXPECT_TRUE(samePicture(m.game.canvas, emptyTable.game.canvas))
        << "no ball, hole or frame left on the picture";
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            ASSERT_EQ(m.game.board.at(x, y), before.at(x, y)) << x << "," << y;
        }
    }

    m.frontend = {};
    match::resumeMatch(m.game);
    EXPECT_TRUE(m.game.screen.stageEnabled);
    EXPECT_GE(m.frontend.presentations, 1);
    // The four corners are the starting balls: green on 1,1 and 5,5, red on 1,5 and 5,1. The pick
    // moved nothing, so they must all be back where they were.
    EXPECT_EQ(centreOf(m.game, 1, 1), kGreenBall);
    EXPECT_EQ(centreOf(m.game, 5, 5), kGreenBall);
    EXPECT_EQ(centreOf(m.game, 1, 5), kRedBall);
    EXPECT_EQ(centreOf(m.game, 5, 1), kRedBall);
    EXPECT_EQ(centreOf(m.game, 3, 3), render::kBlack);
    // The ball on 1,1 is drawn again without its frame, because the pause turned GreenPicked back
    // into GreenToPick.
    EXPECT_EQ(m.frameAt(1, 1), render::kBoardBackground);
    EXPECT_TRUE(m.frontend.effects.empty());
}

TEST(Abandon, GivesTheMatchUpAndBringsTheStartScreenBack) {
    MatchFixture m(5);
    // These flags, and the window that pauseMatch disables, start out opposite to what is expected
    // at the end, so abandonMatch has to change them itself.
    m.game.settings.music = true;
    m.game.screen.mediaPanelOpen = true;
    m.game.screen.startEnabled = false;
    m.game.screen.optionsEnabled = false;
    match::pauseMatch(m.game);
    match::pauseShown(m.game);
    m.frontend = {};

    match::abandonMatch(m.game);
    const match::Screen& screen = m.game.screen;
    EXPECT_EQ(m.frontend.effects, Effects{Effect::Click}) << "a match was running";
    EXPECT_FALSE(m.game.state.matchRunning);
    EXPECT_TRUE(tableEmpty(m.game));
    EXPECT_TRUE(screen.stageEnabled);
    EXPECT_FALSE(screen.abortShown);
    EXPECT_TRUE(screen.startShown);
    EXPECT_TRUE(screen.startEnabled);
    EXPECT_TRUE(screen.optionsEnabled);
    EXPECT_FALSE(screen.mediaPanelOpen);
    EXPECT_EQ(m.frontend.music, Music{"stop match music"});

    // No match is running and the table is empty, so a click on green's old corner must not pick
    // anything.
    m.click(1, 1);
    EXPECT_FALSE(m.game.state.ballPicked) << "the board waits for Start";
}

// A result, the two conditions that can silence it, and the effects expected in order; an empty
// list means silence.
struct ResultCase {
    MatchResult result;
    bool sound;
    bool mediaMissing;
    Effects heard;
};

class GameOverShown : public ::testing::TestWithParam<ResultCase> {};

TEST_P(GameOverShown, PlaysTheSoundOfTheResult) {
    const ResultCase& c = GetParam();
    MatchFixture m(5);
    m.game.settings.sound = c.sound;
    m.game.mediaMissing = c.mediaMissing;
    // The result is written straight into the state, so no match has to be played to its end to
    // reach each outcome.
    m.game.state.result = c.result;
    match::gameOverShown(m.game);
    EXPECT_EQ(m.frontend.effects, c.heard);
}

// The last two rows silence results that are heard above: once by the sound box being off, once by
// missing media although the box is on.
INSTANTIATE_TEST_SUITE_P(
    Results, GameOverShown,
    ::testing::Values(ResultCase{MatchResult::GreenWins, true, false, {Effect::Winner}},
                      ResultCase{MatchResult::RedWins, true, false, {Effect::Winner}},
                      ResultCase{MatchResult::Draw, true, false, {Effect::Stop}},
                      // Against the computer the result picture says it all.
                      ResultCase{MatchResult::YouWin, true, false, {}},
                      ResultCase{MatchResult::YouLost, true, false, {}},
                      ResultCase{MatchResult::GreenWins, false, false, {}},
                      ResultCase{MatchResult::Draw, true, true, {}}));

TEST(GameOver, ReseedsTheGenerator) {
    // The lambda is handed its game by reseeds, so this test sets up no match of its own.
    EXPECT_TRUE(testing_support::reseeds([](match::Game& g) { match::gameOverShown(g); }));
}

// A match runs out of time with red ahead; "Ok" on the game-over dialog
// empties the table on the board and on the picture, and the next match is
// begun by the colour that did not begin this one.
TEST(GameOver, OkLeavesAnEmptyTableAndTheStartScreen) {
    MatchFixture m(5);  // green began
    // Gives red three balls against green's two, so the time-out has a clear winner and not a
    // draw.
    m.put(Cell::Red, {{3, 3}});
    // Stands in for a clock that ran down; the tick after it ends the match and shows the result.
    m.game.state.timeOut = true;
    match::frameTick(m.game);
    ASSERT_EQ(m.frontend.results, std::vector<MatchResult>{MatchResult::RedWins});
    ASSERT_FALSE(m.game.screen.stageEnabled);
    match::gameOverShown(m.game);
    // Clears the effects and presentations of the game-over dialog, so the single Click below is
    // the one made by closing it.
    m.frontend = {};

    match::closeGameOver(m.game);
    EXPECT_TRUE(tableEmpty(m.game));
    EXPECT_GE(m.frontend.presentations, 1);
    // Unlike tableEmpty, which reads the board, this checks the picture: balls left on the canvas
    // would differ from a table that was never started.
    const TestGame emptyTable(5);
    EXPECT_TRUE(samePicture(m.game.canvas, emptyTable.game.canvas));
    EXPECT_FALSE(m.game.settings.tableDirty);
    EXPECT_EQ(m.frontend.effects, Effects{Effect::Click}) << "a match was running";
    EXPECT_FALSE(m.game.state.matchRunning);
    EXPECT_FALSE(m.game.state.matchOver);
    EXPECT_TRUE(m.game.screen.stageEnabled);
    EXPECT_FALSE(m.game.screen.abortShown);
    EXPECT_TRUE(m.game.screen.startShown);
    EXPECT_TRUE(m.game.screen.startEnabled);
    EXPECT_TRUE(m.game.screen.optionsEnabled);

    match::startMatch(m.game);
    EXPECT_EQ(m.phase(), TurnPhase::RedToPick);
    // If Start left timeOut set, this first tick would end the new match at once, just as the tick
    // above ended the old one.
    match::frameTick(m.game);
    EXPECT_FALSE(m.game.state.matchOver) << "the clock that ran out is cleared";
}

// The first three fields are the settings, the last two what they should let through: effects need
// the sound box, music needs the music box, and both need the media to be there.
struct SwitchCase {
    bool sound;
    bool music;
    bool mediaMissing;
    bool effectsHeard;
    bool musicHeard;
};

class SoundSwitches : public ::testing::TestWithParam<SwitchCase> {};

// One match through Start, a stop, a pause and its abandonment, then quitting:
// the boxes and the media decide what reaches the voices, except that the
// voices are always released.
TEST_P(SoundSwitches, DecideWhatReachesTheVoices) {
    const SwitchCase& c = GetParam();
    TestGame t(5);
    t.game.settings.sound = c.sound;
    t.game.settings.music = c.music;
    t.game.mediaMissing = c.mediaMissing;
    EXPECT_EQ(match::soundOn(t.game), c.effectsHeard);
    EXPECT_EQ(match::musicOn(t.game), c.musicHeard);

    match::startMatch(t.game);
    // These eight cells are all those within two steps of green's ball on 1,1. Filled with red,
    // they leave it neither a copy nor a jump.
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}) {
        t.game.board.set(x, y, Cell::Red);
    }
    // Takes away green's other ball, which could still move. Green is then stuck and the next tick
    // must notice it.
    t.game.board.set(5, 5, Cell::Empty);
    match::frameTick(t.game);
    // The rule must hold with the sound off too; otherwise a missing Stop effect could mean that
    // green was never stopped.
    ASSERT_TRUE(t.game.state.greenStopped);
    match::pauseMatch(t.game);
    match::pauseShown(t.game);
    match::abandonMatch(t.game);
    match::releaseSoundForQuit(t.game);

    // In order: Start, green being stopped, the pause dialog, and the match being abandoned.
    const Effects heard = {Effect::Click, Effect::Stop, Effect::Pause, Effect::Click};
    EXPECT_EQ(t.frontend.effects, c.effectsHeard ? heard : Effects{});
    // The second stop comes from abandonMatch, which asks for it even though the music was already
    // stopped. The release at the end is expected in silent runs as well.
    const Music withMusic = {"restart match music", "stop match music", "stop match music",
                             "release"};
    EXPECT_EQ(t.frontend.music, c.musicHeard ? withMusic : Music{"release"});
}

// Four rows try the boxes in every combination with the media present; the fifth ticks both but
// has no media, so nothing except the release is heard.
INSTANTIATE_TEST_SUITE_P(Boxes, SoundSwitches,
                         ::testing::Values(SwitchCase{true, true, false, true, true},
                                           SwitchCase{true, false, false, true, false},
                                           SwitchCase{false, true, false, false, true},
                                           SwitchCase{false, false, false, false, false},
                                           SwitchCase{true, true, true, false, false}));

}  // namespace
