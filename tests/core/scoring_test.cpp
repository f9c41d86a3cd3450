// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/scoring.h"

#include <gtest/gtest.h>

#include <string>

#include "match/frame_tick.h"
#include "match/match_flow.h"
#include "match/table_drawing.h"
#include "render/ball.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::Effect;
using match::GameMode;
using match::MatchResult;
using testing_support::Effects;
using testing_support::MatchFixture;

// The caption is padded with a leading zero, so 7 gives "07", while 10 and 49 already have two
// digits. 49 is the most one colour can hold, every cell of a 7 x 7 table.
TEST(Points, ShowAtLeastTwoDigits) {
    const std::pair<int, const char*> table[] = {{0, "00"}, {7, "07"}, {10, "10"}, {49, "49"}};
    for (auto [count, caption] : table) {
        EXPECT_EQ(match::pointsCaption(count), caption);
    }
}

// Fills a 7 x 7 table with 25 green and 24 red balls.
void fillTable(MatchFixture& m) {
    // The post-increment compares the old value, so balls 0 to 24 are green and 25 to 48 red. With
    // 49 cells and no holes the counts cannot be equal.
    int placed = 0;
    for (int x = 1; x <= 7; ++x) {
        for (int y = 1; y <= 7; ++y) {
            m.game.board.set(x, y, placed++ < 25 ? Cell::Green : Cell::Red);
        }
    }
}

// A full table ends the match without the time having run out. The same 25 to 24 count is reported
// by colour between two players and from the player's side, as green, against the computer.
TEST(EndOfMatch, AFullTableGoesToTheColourWithMoreBalls) {
    const std::pair<GameMode, MatchResult> table[] = {
        {GameMode::TwoPlayers, MatchResult::GreenWins},
        {GameMode::Easy, MatchResult::YouWin},
        {GameMode::Normal, MatchResult::YouWin}};
    for (auto [mode, result] : table) {
        MatchFixture m(7, mode);
        fillTable(m);
        match::updateScore(m.game);
        EXPECT_TRUE(m.game.state.matchOver);
        // The end of the match also disables the window, which is what stops frameTick from
        // redrawing.
        EXPECT_FALSE(m.game.screen.stageEnabled);
        EXPECT_EQ(m.game.state.result, result);
        // Comparing the whole list also checks that the result was reported exactly once.
        EXPECT_EQ(m.frontend.results, std::vector<MatchResult>{result});
        // Green's caption comes first, red's second.
        EXPECT_EQ(m.frontend.points, (std::pair<std::string, std::string>{"25", "24"}));
    }
}

TEST(EndOfMatch, TimeRunningOutWithEqualCountsIsADrawInBothModes) {
    for (GameMode mode : {GameMode::TwoPlayers, GameMode::Easy}) {
        MatchFixture m(7, mode);
        // The opening table has two balls of each colour and plenty of empty cells, so only the
        // time-out flag can end this match.
        m.game.state.timeOut = true;
        match::updateScore(m.game);
        EXPECT_EQ(m.frontend.results, std::vector<MatchResult>{MatchResult::Draw});
    }
}

TEST(EndOfMatch, RedWithMoreBallsWins) {
    MatchFixture two(5, GameMode::TwoPlayers);
    // One extra red ball in the centre makes it 3 to 2, and the time-out then decides the match.
    two.put(Cell::Red, {{3, 3}});
    two.game.state.timeOut = true;
    match::updateScore(two.game);
    EXPECT_EQ(two.frontend.results, std::vector<MatchResult>{MatchResult::RedWins});

    MatchFixture computer(7, GameMode::Normal);
    // These corners hold green's two opening balls. With them gone green has no ball left, which
    // ends the match without a time-out, and the player, being green, has lost.
    computer.put(Cell::Empty, {{1, 1}, {7, 7}});
    match::updateScore(computer.game);
    EXPECT_EQ(computer.frontend.results, std::vector<MatchResult>{MatchResult::YouLost});
}

TEST(EndOfMatch, HolesCountAsFilledCells) {
    MatchFixture m(7);
    int balls = 0;
    for (int y = 1; y <= 7; ++y) {
        for (int x = 1; x <= 7; ++x) {
            // Puts one hole in each row, at columns 3, 4, 5, 6, 2, 3 and 4 for rows 1 to 7. The
            // counter moves only on the other cells, so the colours alternate without a gap.
            const bool hole = x == (y % 5) + 2;
            m.game.board.set(x, y, hole ? Cell::Blocked : (balls++ % 2 ? Cell::Red : Cell::Green));
        }
    }
    // 49 cells less 7 holes. An even number is needed here, as the alternation then gives 21 balls
    // to each colour and the draw expected below.
    ASSERT_EQ(balls, 42);
    match::updateScore(m.game);
    EXPECT_TRUE(m.game.state.matchOver);
    EXPECT_EQ(m.game.state.result, MatchResult::Draw) << "21 balls each";
}

TEST(EndOfMatch, IsNotTestedWhileTheAbortButtonIsHidden) {
    MatchFixture m(7);
    fillTable(m);
    // The table is full and would end the match, so this flag alone must hold the test back.
    m.game.screen.abortShown = false;
    match::updateScore(m.game);
    EXPECT_FALSE(m.game.state.matchOver);
    EXPECT_TRUE(m.frontend.results.empty());
}

TEST(EndOfMatch, ALastBallConvertedEndsTheMatchWithoutAStopAnnounced) {
    MatchFixture m(5);
    // Removes red's two opening balls, so that the one placed in the centre next is red's last.
    m.put(Cell::Empty, {{1, 5}, {5, 1}});
    m.put(Cell::Red, {{3, 3}});
    match::frameTick(m.game);
    // Each colour still has a ball and room to move, so the first tick must leave the match
    // running.
    ASSERT_FALSE(m.game.state.matchOver);
    m.put(Cell::Green, {{3, 3}});  // the last red ball turns green
    // Clears what the first tick recorded, so the checks below see only the second tick. Red
    // without a ball has no move either, yet that tick must end the match and not announce a stop.
    m.frontend = {};
    match::frameTick(m.game);
    EXPECT_TRUE(m.game.state.matchOver);
    EXPECT_FALSE(m.game.state.redStopped);
    EXPECT_TRUE(m.frontend.effects.empty());
    EXPECT_FALSE(m.frontend.redStopNotice);
}

// One row of the table below: the mode, phase and flags put into the match state, and the one side
// whose indicator must then be lit.
struct TurnShownCase {
    GameMode mode;
    match::TurnPhase phase;
    bool greenStopped;
    bool redStopped;
    bool computerAsked;   // a computer move is asked for
    bool computerMoving;  // a computer move is under way
    Cell shown;
};

// The turn picture names the side whose move the table waits for.
TEST(TurnIndicator, NamesTheSideTheTableWaitsFor) {
    using match::TurnPhase;
    const GameMode two = GameMode::TwoPlayers;
    const GameMode easy = GameMode::Easy;
    const TurnShownCase table[] = {
        {two, TurnPhase::GreenToPick, false, false, false, false, Cell::Green},
        {two, TurnPhase::GreenPicked, false, false, false, false, Cell::Green},
        {two, TurnPhase::RedToPick, false, false, false, false, Cell::Red},
        {two, TurnPhase::RedPicked, false, false, false, false, Cell::Red},
        {two, TurnPhase::RedMoved, false, false, false, false, Cell::Green},
        // A stopped side's turn is the other's, whatever the phase says.
        {two, TurnPhase::GreenToPick, true, false, false, false, Cell::Red},
        {two, TurnPhase::RedMoved, true, false, false, false, Cell::Red},
        {two, TurnPhase::RedToPick, false, true, false, false, Cell::Green},
        {easy, TurnPhase::GreenToPick, false, false, false, false, Cell::Green},
        {easy, TurnPhase::GreenToPick, false, false, true, false, Cell::Red},
        {easy, TurnPhase::GreenToPick, false, false, false, true, Cell::Red},
        // Red stopped halts the computer's move, and green plays on.
        {easy, TurnPhase::RedToPick, false, true, false, true, Cell::Green},
        {easy, TurnPhase::GreenToPick, true, false, false, false, Cell::Red},
    };
    for (const TurnShownCase& c : table) {
        MatchFixture m(5, c.mode);
        match::MatchState& s = m.game.state;
        s.turnPhase = c.phase;
        s.greenStopped = c.greenStopped;
        s.redStopped = c.redStopped;
        // The state keeps this flag the other way round: idle means that no computer move is asked
        // for.
        s.computerIdle = !c.computerAsked;
        s.computerMoving = c.computerMoving;
        // Whatever the picture showed before.
        m.game.screen.greenIndicatorShown = c.shown != Cell::Green;
        // Both indicators start opposite to what is expected, so a call that switches only one of
        // them, or neither, fails.
        m.game.screen.redIndicatorShown = c.shown != Cell::Red;
        match::showWhoseTurn(m.game);
        const std::string name = std::to_string(static_cast<int>(c.mode)) + " " +
                                 std::to_string(static_cast<int>(c.phase)) + " " +
                                 std::to_string(c.greenStopped) + std::to_string(c.redStopped) +
                                 std::to_string(c.computerAsked) + std::to_string(c.computerMoving);
        EXPECT_EQ(m.game.screen.greenIndicatorShown, c.shown == Cell::Green) << name;
        EXPECT_EQ(m.game.screen.redIndicatorShown, c.shown == Cell::Red) << name;
    }
}

// Green walled in on (1, 1) of a 5 x 5 table: every cell within two steps is
// taken.
void wallInGreen(MatchFixture& m) {
    m.put(Cell::Red, {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}});
    // Green's other opening ball stands here and could still move, so the wall around (1, 1) alone
    // would not stop the colour.
    m.put(Cell::Empty, {{5, 5}});
}

TEST(StoppedSides, AStopIsAnnouncedOncePerStop) {
    MatchFixture m(5);
    wallInGreen(m);
    // The wall stands for all five ticks, but the effect may be heard on the first of them only.
    for (int tick = 0; tick < 5; ++tick) {
        match::frameTick(m.game);
    }
    EXPECT_TRUE(m.game.state.greenStopped);
    EXPECT_TRUE(m.frontend.greenStopNotice);
    EXPECT_TRUE(m.game.screen.redIndicatorShown);
    EXPECT_EQ(m.frontend.effects, Effects{Effect::Stop});

    m.put(Cell::Empty, {{3, 3}});  // green has room again
    match::frameTick(m.game);
    EXPECT_FALSE(m.game.state.greenStopped);
    EXPECT_FALSE(m.frontend.greenStopNotice);
    EXPECT_TRUE(m.game.screen.greenIndicatorShown) << "the latch shows green's turn again";
    m.click(4, 4);  // a click finds green free and clears the latch
    // Closes the wall again. The list of effects was not cleared, so the second stop shows as a
    // second entry.
    m.put(Cell::Red, {{3, 3}});
    match::frameTick(m.game);
    EXPECT_EQ(m.frontend.effects, (Effects{Effect::Stop, Effect::Stop}));
}

// One colour alone on (1, 1) of a 5 x 5 table, walled in by eight balls of
// the other; (3, 3) is the cell that frees it again.
void wallIn(MatchFixture& m, Cell colour) {
    // Empties the whole table first, since the opening balls of either colour would otherwise be
    // left outside the wall.
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            m.game.board.set(x, y, Cell::Empty);
        }
    }
    m.put(colour, {{1, 1}});
    m.put(match::opponentOf(colour),
          {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}});
}

// A stop sets a latch that keeps later stops of that colour silent. The steps below try a click
// while stopped, a release without a click, and a release with one; only the last clears the
// latch.
TEST(StoppedSides, OnlyAClickWhileTheColourIsFreeLetsItsNextStopBeHeard) {
    for (Cell colour : {Cell::Green, Cell::Red}) {
        const Cell other = match::opponentOf(colour);
        const int c = static_cast<int>(colour);
        MatchFixture m(5);
        wallIn(m, colour);
        match::frameTick(m.game);
        ASSERT_EQ(m.frontend.effects, Effects{Effect::Stop}) << c;

        // (5, 5) is empty and outside the wall, so the click moves nothing and can matter only
        // through the latch.
        m.click(5, 5);
        match::frameTick(m.game);
        EXPECT_EQ(m.frontend.effects, Effects{Effect::Stop}) << c << ": a click while stopped";

        m.put(Cell::Empty, {{3, 3}});
        match::frameTick(m.game);
        m.put(other, {{3, 3}});
        match::frameTick(m.game);
        EXPECT_EQ(m.frontend.effects, Effects{Effect::Stop}) << c << ": freed without a click";

        m.put(Cell::Empty, {{3, 3}});
        match::frameTick(m.game);
        // The click falls after the tick that found the colour free and before the wall closes,
        // which is what the two earlier rounds lacked.
        m.click(5, 5);
        m.put(other, {{3, 3}});
        match::frameTick(m.game);
        EXPECT_EQ(m.frontend.effects, (Effects{Effect::Stop, Effect::Stop})) << c;
    }
}

// A match that ended with green walled in leaves nothing behind: the next
// one, begun by red, shows red's turn at every tick, red's first click picks,
// and a stop of green before any click is heard.
TEST(TurnIndicator, NothingOfAMatchThatEndedWithGreenStoppedCarriesOver) {
    MatchFixture m(5);
    wallIn(m, Cell::Green);
    match::frameTick(m.game);
    ASSERT_TRUE(m.game.state.greenStopLatched);
    // Filling the free cells with red ends the match while green is still walled in, so the stop
    // and its latch are set at the end.
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            if (m.game.board.at(x, y) == Cell::Empty) {
                m.game.board.set(x, y, Cell::Red);
            }
        }
    }
    match::frameTick(m.game);
    ASSERT_TRUE(m.game.state.matchOver);
    // Only this call and startMatch lie between the two matches, so between them they must clear
    // the stop and its latch.
    match::closeGameOver(m.game);

    match::startMatch(m.game);  // red begins this one
    m.frontend = {};
    for (int tick = 0; tick < 5; ++tick) {
        match::frameTick(m.game);
        EXPECT_TRUE(m.game.screen.redIndicatorShown) << tick;
        EXPECT_FALSE(m.game.screen.greenIndicatorShown) << tick;
    }
    wallIn(m, Cell::Green);
    // wallIn leaves this cell empty, and the click below needs a red ball there to pick.
    m.put(Cell::Red, {{5, 5}});
    match::frameTick(m.game);
    // No click has been made in this match, so a latch left from the last one would keep this stop
    // silent.
    EXPECT_EQ(m.frontend.effects, Effects{Effect::Stop});
    m.click(5, 5);
    EXPECT_EQ(m.phase(), match::TurnPhase::RedPicked) << "the first click is red's";
}

TEST(StoppedSides, AreNotLookedForBeforeStart) {
    // The reset table holds no ball, so neither colour could move.
    testing_support::TestGame t(5);
    match::frameTick(t.game);
    EXPECT_FALSE(t.game.state.greenStopped);
    EXPECT_FALSE(t.game.state.redStopped);
    EXPECT_FALSE(t.frontend.greenStopNotice);
    EXPECT_FALSE(t.frontend.redStopNotice);
    EXPECT_TRUE(t.frontend.effects.empty());
}

TEST(FrameTick, RedrawsNothingAndDetectsNoStopWhileTheWindowIsDisabled) {
    MatchFixture m(5);
    wallInGreen(m);
    m.game.screen.stageEnabled = false;
    // Wipes the balls from the picture but not from the board, so any redraw by the tick would
    // show.
    match::drawTable(m.game, match::TableDrawing::Bare);
    match::frameTick(m.game);
    EXPECT_FALSE(m.game.state.greenStopped);
    EXPECT_TRUE(m.frontend.effects.empty());
    // Cells are 80 pixels wide, so the centre of cell 3 lies at 80 * 3 - 40 = 200, and that of
    // cell 1 at 40.
    EXPECT_EQ(m.game.canvas.pixel(200, 200), render::kBoardBackground) << "(3, 3) not redrawn";
    EXPECT_EQ(m.game.canvas.pixel(40, 40), render::kBoardBackground) << "(1, 1) not redrawn";
    EXPECT_EQ(m.frontend.points.first, "01") << "the score still counts";

    // With the window enabled the same tick draws both balls, which shows that the flag alone held
    // the redraw back.
    m.game.screen.stageEnabled = true;
    match::frameTick(m.game);
    EXPECT_EQ(m.game.canvas.pixel(200, 200), render::highlightColour(render::BallColour::Red, 0));
    EXPECT_EQ(m.game.canvas.pixel(40, 40), render::highlightColour(render::BallColour::Green, 0));
}

}  // namespace
