// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Marked red balls" reaches every drawing of a red ball: the opening balls,
// a move and the balls it converts, the tick's redraw, the computer's
// landing, a take-back and a kept match put back, in any tint; green's balls
// stay plain, and with the option off so do red's.
#include <gtest/gtest.h>

#include <functional>

#include "match/ball_drawing.h"
#include "match/frame_tick.h"
#include "match/match_flow.h"
#include "match/match_resume.h"
#include "match/match_start.h"
#include "match/take_back.h"
#include "render/ball.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::GameMode;
using render::BallColour;
using render::Canvas;

// How a cell's ball looks, read at two pixels on the axis right of its
// centre: at ring 10 on the mark ring, and at ring 14 beyond it.
enum class Look { Green, Red, MarkedRed, Other };

Look lookAt(const Canvas& canvas, int x, int y) {
    const int cx = 80 * x - 40;
    const int cy = 80 * y - 40;
    const render::Rgb onMark = canvas.pixel(cx + 10, cy);
    const render::Rgb beyond = canvas.pixel(cx + 14, cy);
    for (int tint = 0; tint < render::kBallRings; ++tint) {
        if (beyond == render::ringColour(BallColour::Green, 14, tint) &&
            onMark == render::ringColour(BallColour::Green, 10, tint)) {
            return Look::Green;
        }
        if (beyond == render::ringColour(BallColour::Red, 14, tint)) {
            if (onMark == render::ringColour(BallColour::Red, 10, tint)) {
                return Look::Red;
            }
            if (onMark == render::markColour(BallColour::Red, 10, tint)) {
                return Look::MarkedRed;
            }
        }
    }
    return Look::Other;
}

// Whether every ball on the table looks as the option says: green plain, red
// marked or plain.
::testing::AssertionResult ballsAsMarked(const match::Game& game, bool marked) {
    const int n = game.settings.tableSize;
    int reds = 0;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell cell = game.board.at(x, y);
            if (cell != Cell::Green && cell != Cell::Red) {
                continue;
            }
            reds += cell == Cell::Red ? 1 : 0;
            const Look expected =
                cell == Cell::Green ? Look::Green : (marked ? Look::MarkedRed : Look::Red);
            if (lookAt(game.canvas, x, y) != expected) {
                return ::testing::AssertionFailure() << "the ball of cell " << x << "," << y;
            }
        }
    }
    if (reds == 0) {
        return ::testing::AssertionFailure() << "no red ball to look at";
    }
    return ::testing::AssertionSuccess();
}

// A match started with the option applied or not.
struct Started : testing_support::MatchFixture {
    Started(bool marked, int size, GameMode mode, bool varied) : MatchFixture(size, mode) {
        game.settings.markedRed = marked;
        game.settings.variedColours = varied;
        game.state.redStartsNext = false;
        match::startMatch(game);
    }
    void tick() { match::frameTick(game); }
};

struct DrawingPath {
    const char* name;
    int size;
    GameMode mode;
    std::function<void(Started&)> play;
};

TEST(MarkedRedBalls, EveryDrawingOfARedBallCarriesTheMarkWhileTheOptionIsOn) {
    const DrawingPath paths[] = {
        {"the opening balls", 5, GameMode::TwoPlayers, [](Started&) {}},
        {"red's copy and the green ball it converts", 5, GameMode::TwoPlayers,
         [](Started& f) {
             f.click(1, 1);
             f.click(3, 1);  // green jumps
             f.click(5, 1);
             f.click(4, 1);  // red copies beside it
             ASSERT_EQ(f.game.board.at(3, 1), Cell::Red);
         }},
        {"the tick's redraw of every ball", 5, GameMode::TwoPlayers,
         [](Started& f) {
             f.game.board.set(3, 3, Cell::Red);
             f.tick();
         }},
        {"the computer's landing", 7, GameMode::Easy,
         [](Started& f) {
             f.click(1, 1);
             f.click(2, 2);
             for (int tick = 0; tick < 40 && !f.game.state.computerMoving; ++tick) {
                 f.tick();
             }
             // The tick that lands the ball draws it after its own redraw.
             const match::Board before = f.game.board;
             for (int tick = 0; tick < 40 && f.game.board == before; ++tick) {
                 f.tick();
             }
             ASSERT_FALSE(f.game.state.computerMoving);
         }},
        {"a take-back", 5, GameMode::TwoPlayers,
         [](Started& f) {
             f.click(1, 1);
             f.click(2, 2);
             f.click(5, 1);
             f.click(4, 2);
             f.click(2, 2);
             f.click(3, 2);  // green converts red's (4, 2)
             ASSERT_EQ(f.game.board.at(4, 2), Cell::Green);
             match::takeBackMove(f.game);
             ASSERT_EQ(f.game.board.at(4, 2), Cell::Red);
         }},
        {"a kept match put back", 5, GameMode::TwoPlayers,
         [](Started& f) {
             f.click(5, 5);
             f.click(4, 4);
             f.click(5, 1);
             f.click(4, 2);
             const match::KeptMatch kept = match::keepMatch(f.game);
             const bool marked = f.game.settings.markedRed;
             const bool varied = f.game.settings.variedColours;
             f.game.settings = match::settingsOfKeptMatch(f.game.settings, kept);
             match::abandonMatch(f.game);
             ASSERT_EQ(f.game.settings.markedRed, marked);
             ASSERT_EQ(f.game.settings.variedColours, varied);
             match::resumeKeptMatch(f.game, kept);
         }},
    };
    for (const DrawingPath& path : paths) {
        for (bool marked : {true, false}) {
            for (bool varied : {false, true}) {
                SCOPED_TRACE(::testing::Message() << path.name << (marked ? ", marked" : ", plain")
                                                  << (varied ? ", varied colours" : ""));
                Started f(marked, path.size, path.mode, varied);
                path.play(f);
                EXPECT_TRUE(ballsAsMarked(f.game, marked));
            }
        }
    }
}

// The mark follows the setting at once on every ball the tick redraws: the
// more-options panel's OK, before the next match, changes it while the
// opening balls stand.
TEST(MarkedRedBalls, TheTickRedrawsTheBallsWithTheMarkAsTheSettingStands) {
    Started f(false, 5, GameMode::TwoPlayers, false);
    f.game.settings.markedRed = true;
    f.tick();
    EXPECT_TRUE(ballsAsMarked(f.game, true));
    f.game.settings.markedRed = false;
    f.tick();
    EXPECT_TRUE(ballsAsMarked(f.game, false));
}

// The rule every picture of the table follows, this game's and any other.
TEST(MarkedRedBalls, OnlyRedsBallsAreMarkedAndOnlyWithTheOption) {
    match::Settings settings;
    EXPECT_EQ(match::ballMark(settings, BallColour::Red), render::BallMark::None);
    EXPECT_EQ(match::ballMark(settings, BallColour::Green), render::BallMark::None);
    settings.markedRed = true;
    EXPECT_EQ(match::ballMark(settings, BallColour::Red), render::BallMark::Ring);
    EXPECT_EQ(match::ballMark(settings, BallColour::Green), render::BallMark::None);
}

}  // namespace
