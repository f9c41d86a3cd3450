// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/hint.h"

#include <gtest/gtest.h>

#include <optional>

#include "match/board_search.h"
#include "match/frame_tick.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::GameMode;
using match::TurnPhase;
using testing_support::MatchFixture;

struct HintCase {
    const char* name;
    GameMode mode;
    TurnPhase phase;
    bool greenStopped;
    bool computerIdle;
    std::optional<Cell> side;  // whose move the hint shows, if any
};

// Green on (1, 1) and (5, 5), red on (1, 5) and (5, 1), and a red ball on
// (2, 2) that green's copies would take: the hint is the search's move for
// the side to move, as "Hard" plays it.
TEST(Hint, ShowsHardsMoveForTheSideToMove) {
    const HintCase cases[] = {
        {"two players, green to pick", GameMode::TwoPlayers, TurnPhase::GreenToPick, false, true,
         Cell::Green},
        {"two players, red to pick", GameMode::TwoPlayers, TurnPhase::RedToPick, false, true,
         Cell::Red},
        {"two players, after red's move", GameMode::TwoPlayers, TurnPhase::RedMoved, false, true,
         Cell::Green},
        {"two players, green stopped: red's", GameMode::TwoPlayers, TurnPhase::GreenToPick, true,
         true, Cell::Red},
        {"against the computer, green to pick", GameMode::Normal, TurnPhase::GreenPicked, false,
         true, Cell::Green},
        {"against the computer, its own move", GameMode::Easy, TurnPhase::GreenToPick, false, false,
         std::nullopt},
        {"against the computer, green stopped", GameMode::Hard, TurnPhase::GreenToPick, true, true,
         std::nullopt},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture f(5, c.mode);
        f.put(Cell::Red, {{2, 2}});
        f.game.state.turnPhase = c.phase;
        f.game.state.greenStopped = c.greenStopped;
        f.game.state.computerIdle = c.computerIdle;
        match::askForHint(f.game);
        match::hintTick(f.game);
        ASSERT_EQ(f.game.hint.shown, c.side.has_value());
        if (c.side) {
            const auto& thinker =
                static_cast<const testing_support::InlineThinker&>(*f.game.hintThinker);
            EXPECT_EQ(f.game.hint.move,
                      match::searchMove(f.game.board, 5, *c.side, thinker.budget).move);
        }
    }
}

// A thinker whose answer comes when the test lets it.
struct LateThinker : testing_support::InlineThinker {
    void start(const match::Board& board, int tableSize, Cell side) override {
        InlineThinker::start(board, tableSize, side);
        held = std::exchange(ready, std::nullopt);
    }
    void release() { ready = held; }
    std::optional<match::Answer> held;
};

TEST(Hint, GoesWithTheNextClickAndIsThrownAwayWhenThePositionChanged) {
    MatchFixture f;
    auto late = std::make_unique<LateThinker>();
    LateThinker& thinker = *late;
    f.game.hintThinker = std::move(late);

    match::askForHint(f.game);
    match::frameTick(f.game);
    EXPECT_FALSE(f.game.hint.shown) << "still being worked out";
    thinker.release();
    match::frameTick(f.game);
    ASSERT_TRUE(f.game.hint.shown);
    f.click(3, 3);  // an empty cell: no move, but a click
    EXPECT_FALSE(f.game.hint.shown);

    // Worked out for a table that has changed since.
    match::askForHint(f.game);
    f.put(Cell::Empty, {{1, 1}});
    thinker.release();
    match::frameTick(f.game);
    EXPECT_FALSE(f.game.hint.shown);

    // Shown, then the position changes without a click (a wipe).
    match::askForHint(f.game);
    thinker.release();
    match::frameTick(f.game);
    ASSERT_TRUE(f.game.hint.shown);
    f.put(Cell::Empty, {{5, 5}});
    match::frameTick(f.game);
    EXPECT_FALSE(f.game.hint.shown);
}

}  // namespace
