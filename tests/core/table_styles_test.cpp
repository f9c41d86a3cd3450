// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/table_styles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "match/frame_tick.h"
#include "match/match_flow.h"
#include "match/match_start.h"
#include "match/reset.h"
#include "match/table_drawing.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::TableStyle;
using match::TurnPhase;
using render::Rgb;
using testing_support::MatchFixture;
using testing_support::RecordingFrontend;

// A two-player match started on the Default table, kept to cut holes into a
// copy of it with a generator seeded at will.
struct StartedMatch {
    explicit StartedMatch(int tableSize)
        : game(
              frontend, frontend, [this] { return seed; },
              [] { return std::make_unique<testing_support::InlineThinker>(); }) {
        game.settings.tableSize = static_cast<std::uint8_t>(tableSize);
        game.settings.gameMode = match::GameMode::TwoPlayers;
        match::fitBoardArea(game);
        game.settings.tableDirty = true;
        match::resetForNewMatch(game);
        match::startMatch(game);
        board = game.board;
        canvas = game.canvas;
    }

    // Back to the started match, the generator seeded afresh.
    void restart(std::uint32_t newSeed) {
        game.board = board;
        game.canvas = canvas;
        seed = newSeed;
        game.random.reseed();
    }

    std::uint32_t seed = 1;
    RecordingFrontend frontend;
    match::Game game;
    match::Board board;
    render::Canvas canvas;
};

bool speckleColour(Rgb c) {
    return c.r >= 100 && c.r <= 149 && c.g >= 100 && c.g <= 134 && c.b >= 100 && c.b <= 114;
}

// Cuts the holes into a started match and checks board and picture against
// what they were; returns the hole's column in each row.
std::vector<int> cutAndCheck(StartedMatch& m, std::uint32_t seed) {
    m.restart(seed);
    match::Game& g = m.game;
    const int n = g.settings.tableSize;
    const match::Board& board = m.board;
    const std::uint32_t* picture = m.canvas.bits();
    g.settings.tableStyle = TableStyle::Holed;
    const int presented = m.frontend.presentations;

    match::cutHoles(g);
    const auto where = ::testing::Message() << n << " x " << n << ", seed " << seed;
    EXPECT_GT(m.frontend.presentations, presented) << where;

    std::vector<int> holeIn(n + 1, 0);
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            if (g.board.at(x, y) == Cell::Blocked) {
                EXPECT_EQ(holeIn[y], 0) << where << ": a second hole in row " << y;
                holeIn[y] = x;
            } else {
                EXPECT_EQ(g.board.at(x, y), board.at(x, y)) << where << " at " << x << "," << y;
            }
        }
        EXPECT_NE(holeIn[y], 0) << where << ": no hole in row " << y;
        if (y == 1 || y == n) {
            EXPECT_GE(holeIn[y], 2) << where << ": a corner hole in row " << y;
            EXPECT_LE(holeIn[y], n - 1) << where << ": a corner hole in row " << y;
        }
    }
    EXPECT_TRUE(g.board.isConsistent(n)) << where;

    // Every pixel that changed lies inside a hole; a hole is black but for
    // light speckles, of which it has some.
    const int side = 80 * n + 1;
    std::vector<int> speckles(n + 1, 0);
    for (int py = 0; py < side; ++py) {
        for (int px = 0; px < side; ++px) {
            const Rgb now = g.canvas.pixel(px, py);
            const int x = px / 80 + 1;
            const int y = py / 80 + 1;
            const bool inHole = px % 80 != 0 && py % 80 != 0 && y <= n && holeIn[y] == x;
            if (!inHole) {
                if (now.pixel() != picture[std::size_t(py) * render::Canvas::kWidth + px]) {
                    ADD_FAILURE() << where << ": pixel " << px << "," << py << " outside a hole";
                    return holeIn;
                }
                continue;
            }
            const bool lowestRow = py % 80 == 79;  // the black fill leaves it
            if (speckleColour(now)) {
                ++speckles[y];
            } else if (!(now == render::kBlack) && !lowestRow) {
                ADD_FAILURE() << where << ": pixel " << px << "," << py << " in a hole";
                return holeIn;
            }
        }
    }
    for (int y = 1; y <= n; ++y) {
        EXPECT_GT(speckles[y], 0) << where << ": no speckle in row " << y;
    }
    return holeIn;
}

// Over many seeds: one hole in every row, the first and last rows' holes off
// the corners (the opening balls stand there) and the other rows' holes
// anywhere in the row.
TEST(HoledTable, CutsOneHoleInEveryRowAndNoneInACorner) {
    for (int n = 5; n <= 7; ++n) {
        StartedMatch m(n);
        std::set<int> edgeColumns;
        std::set<int> innerColumns;
        for (std::uint32_t seed = 1; seed <= 80; ++seed) {
            const std::vector<int> holes = cutAndCheck(m, seed);
            if (::testing::Test::HasFailure()) {
                return;
            }
            edgeColumns.insert(holes[1]);
            edgeColumns.insert(holes[n]);
            innerColumns.insert(holes.begin() + 2, holes.begin() + n);
        }
        EXPECT_EQ(edgeColumns.size(), std::size_t(n - 2)) << n;
        EXPECT_EQ(innerColumns.size(), std::size_t(n)) << n;
    }
}

// A 5 x 5 two-player match on the Mystic table, touched: holes everywhere but
// the four opening balls and an empty centre that lets both colours move.
// Every cell shows dark on the picture, the empty centre too, so that a wipe
// anywhere shows as a cell of board background.
struct MysticMatch : MatchFixture {
    MysticMatch() {
        game.settings.tableStyle = TableStyle::Mystic;
        for (int x = 1; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) {
                if (game.board.at(x, y) == Cell::Empty && !(x == 3 && y == 3)) {
                    game.board.set(x, y, Cell::Blocked);
                }
            }
        }
        match::drawTable(game, match::TableDrawing::Position);
        game.canvas.drawHole(3, 3);
        before = game.board;
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            match::frameTick(game);
        }
    }

    // The cells that have been wiped on the picture; each must be empty on
    // the board, and every other cell as it was.
    std::vector<std::pair<int, int>> wiped() const {
        std::vector<std::pair<int, int>> cells;
        for (int x = 1; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) {
                if (game.canvas.pixel(80 * x - 40, 80 * y - 40) == render::kBoardBackground) {
                    cells.emplace_back(x, y);
                    EXPECT_EQ(game.board.at(x, y), Cell::Empty) << x << "," << y;
                } else {
                    EXPECT_EQ(game.board.at(x, y), before.at(x, y)) << x << "," << y;
                }
            }
        }
        return cells;
    }

    match::Board before;
};

TEST(MysticTable, WipesOneCellOnThe101stTickOfPlay) {
    MysticMatch m;
    m.click(3, 3);  // touches the board, moves nothing
    m.ticks(100);
    EXPECT_TRUE(m.wiped().empty());
    const int presented = m.frontend.presentations;
    m.ticks(1);
    EXPECT_EQ(m.wiped().size(), 1u);
    EXPECT_GT(m.frontend.presentations, presented);
    EXPECT_FALSE(m.game.state.matchOver);
}

// While the board is untouched, paused, over or of another style, no tick
// counts towards the wipe; those that can be lifted are, and the wipe then
// takes a full 101 ticks.
TEST(MysticTable, CountsNoTickOutsideRealPlay) {
    struct Case {
        const char* name;
        std::function<void(MysticMatch&)> hold;
        std::function<void(MysticMatch&)> lift;  // none: held for good
    };
    const auto touch = [](MysticMatch& m) { m.game.state.boardTouched = true; };
    const Case cases[] = {
        {"untouched", [](MysticMatch&) {}, [](MysticMatch& m) { m.click(3, 3); }},
        {"paused",
         [touch](MysticMatch& m) {
             touch(m);
             match::pauseMatch(m.game);
         },
         [](MysticMatch& m) { match::resumeMatch(m.game); }},
        {"over",
         [touch](MysticMatch& m) {
             touch(m);
             m.game.state.matchOver = true;
         },
         nullptr},
        {"not running",
         [touch](MysticMatch& m) {
             touch(m);
             m.game.state.matchRunning = false;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        MysticMatch m;
        c.hold(m);
        m.ticks(150);
        EXPECT_TRUE(m.wiped().empty()) << c.name;
        if (c.lift) {
            c.lift(m);
            m.ticks(100);
            EXPECT_TRUE(m.wiped().empty()) << c.name << ": ticks counted while held";
            m.ticks(1);
            EXPECT_EQ(m.wiped().size(), 1u) << c.name;
        }
    }
    for (TableStyle style : {TableStyle::Default, TableStyle::Holed, TableStyle::None}) {
        MysticMatch m;
        m.game.settings.tableStyle = style;
        m.click(3, 3);
        m.ticks(250);
        EXPECT_TRUE(m.wiped().empty()) << "style " << int(style);
    }
}

TEST(MysticTable, APauseHoldsTheCountWithoutLosingIt) {
    MysticMatch m;
    m.click(3, 3);
    m.ticks(60);
    match::pauseMatch(m.game);
    m.ticks(150);
    match::resumeMatch(m.game);
    m.ticks(40);
    EXPECT_TRUE(m.wiped().empty());
    m.ticks(1);
    EXPECT_EQ(m.wiped().size(), 1u);
}

// The wipe may empty the cell of a picked ball (it spares the frame). The
// next click then moves nothing, whether to a copy's or a jump's target, and
// takes the pick back.
TEST(MysticTable, APickWhoseBallWasWipedMovesNothing) {
    struct Case {
        Cell colour;
        std::pair<int, int> from;
        std::pair<int, int> to;
        TurnPhase after;
    };
    const Case cases[] = {
        {Cell::Green, {1, 1}, {2, 2}, TurnPhase::GreenToPick},
        {Cell::Green, {1, 1}, {3, 1}, TurnPhase::GreenToPick},
        {Cell::Red, {5, 1}, {4, 2}, TurnPhase::RedToPick},
        {Cell::Red, {1, 5}, {3, 3}, TurnPhase::RedToPick},
    };
    for (const Case& c : cases) {
        MatchFixture m(5);
        if (c.colour == Cell::Red) {
            m.game.state.turnPhase = TurnPhase::RedToPick;
        }
        const auto [fx, fy] = c.from;
        const auto [tx, ty] = c.to;
        m.click(fx, fy);
        ASSERT_TRUE(m.game.state.ballPicked);
        ASSERT_NE(m.frameAt(fx, fy), render::kBoardBackground);
        m.game.board.set(fx, fy, Cell::Empty);
        m.game.canvas.eraseCell(fx, fy);
        const match::Board wiped = m.game.board;

        m.click(tx, ty);
        const auto where = ::testing::Message() << fx << "," << fy << " to " << tx << "," << ty;
        EXPECT_EQ(m.game.board.at(tx, ty), Cell::Empty) << where;
        for (int x = 1; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) {
                EXPECT_EQ(m.game.board.at(x, y), wiped.at(x, y))
                    << where << " at " << x << "," << y;
            }
        }
        EXPECT_FALSE(m.game.state.ballPicked) << where;
        EXPECT_EQ(m.phase(), c.after) << where;
        EXPECT_EQ(m.frameAt(fx, fy), render::kBoardBackground) << where;
    }
}

}  // namespace
