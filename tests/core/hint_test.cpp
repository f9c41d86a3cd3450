// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/hint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "match/frame_tick.h"
#include "tests/support/inline_thinker.h"
#include "tests/support/match_fixture.h"
#include "tests/support/table_rows.h"

namespace {

using match::Cell;
using match::GameMode;
using match::TurnPhase;
using testing_support::MatchFixture;
using testing_support::tableOf;
using testing_support::text;

struct HintCase {
    const char* name;
    GameMode mode;
    TurnPhase phase;
    bool greenStopped;
    bool computerIdle;
    std::optional<Cell> side;  // whose move the hint shows, if any
};

// Two small tables on which the side to move ends the match at once, by one
// move only, written out by hand rather than asked of the search the hint is
// made of. Each has a single ball of the side to move, so the move's source
// is unique too.
//
// Green's ball on (1, 1) jumps onto (3, 2), the one cell beside all four red
// balls: red is gone. Its copies convert two red balls at most.
const std::vector<std::string_view> kGreenWinsByAJump = {"G.R..", ".R.R.", "..R..", ".....",
                                                         "....."};
const match::CandidateMove kGreensWin = testing_support::moveOf(1, 1, 3, 2);
// Red's ball on (1, 1) copies onto (2, 2), the one cell beside all three
// green balls: green is gone, and red keeps its ball on (1, 1).
const std::vector<std::string_view> kRedWinsByACopy = {"R....", "..G..", ".GG..", ".....", "....."};
const match::CandidateMove kRedsWin = testing_support::moveOf(1, 1, 2, 2);

// The hint shows the move that wins for the side to move, and for no one
// while the computer or no one is to move. Whose move it is comes from the
// turn, the mode and the stop flags: each case sets the table on which the
// side it expects wins, so a hint worked out for the other side shows some
// other move.
TEST(Hint, ShowsTheWinningMoveForTheSideToMove) {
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
        const bool redWins = c.side == Cell::Red;
        f.game.board = tableOf(redWins ? kRedWinsByACopy : kGreenWinsByAJump).board;
        f.game.state.turnPhase = c.phase;
        f.game.state.greenStopped = c.greenStopped;
        f.game.state.computerIdle = c.computerIdle;
        match::askForHint(f.game);
        match::hintTick(f.game);
        ASSERT_EQ(f.game.hint.shown, c.side.has_value());
        if (c.side) {
            EXPECT_EQ(text(f.game.hint.move), text(redWins ? kRedsWin : kGreensWin));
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
