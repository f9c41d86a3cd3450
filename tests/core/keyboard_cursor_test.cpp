// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "match/keyboard_cursor.h"
#include "match/reset.h"
#include "tests/support/match_fixture.h"

namespace match {
// Moves the keyboard cursor by steps and presses on small tables and checks where it stands and
// what a press does to the match. The game holds the cursor as a shown flag and a cell, which some
// tests set directly; the checks read it through keyboardCursorCell, which gives a nearby cell
// when the stored one is gone. One test plays the same moves by keys and by mouse and wants the
// same result down to the pixels. PrintTo makes failed checks show a cell's coordinates, and is in
// namespace match because GoogleTest finds it by the argument's namespace.
inline void PrintTo(const CellPlace& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}
}  // namespace match

namespace {

constexpr int kPixels = render::Canvas::kWidth * render::Canvas::kHeight;

using match::Cell;
using match::CellPlace;
using match::CursorStep;
using testing_support::Cells;
using testing_support::MatchFixture;
using testing_support::TestGame;

void holes(match::Game& game, const std::vector<CellPlace>& cells) {
    for (const CellPlace& c : cells) {
        game.board.set(c.x, c.y, Cell::Blocked);
    }
}

struct FirstCase {
    const char* what;
    std::vector<CellPlace> holes;
    CellPlace shown;
};

// The first arrow key only shows the cursor, whichever way it points.
TEST(KeyboardCursor, FirstArrowShowsItOnTheTopLeftCellOrTheNearestThatIsNoHole) {
    const FirstCase cases[] = {
        {"no hole", {}, {1, 1}},
        {"a hole in the corner: its right neighbour, the upper of the two", {{1, 1}}, {2, 1}},
        {"the corner and both neighbours: the diagonal", {{1, 1}, {2, 1}, {1, 2}}, {2, 2}},
    };
    for (const FirstCase& c : cases) {
        TestGame t(5);
        holes(t.game, c.holes);
        ASSERT_FALSE(t.game.keyboardCursor.shown);
        match::stepKeyboardCursor(t.game, CursorStep::Down);
        EXPECT_TRUE(t.game.keyboardCursor.shown) << c.what;
        EXPECT_EQ(match::keyboardCursorCell(t.game), c.shown) << c.what;
    }
}

// Where no cell can be reached in the step's direction, to is the same as from.
struct StepCase {
    const char* what;
    CellPlace from;
    CursorStep step;
    std::vector<CellPlace> holes;
    CellPlace to;
};

// With holes on (4, 3) and (5, 3), a step right from (3, 3) finds no cell before the edge of the 5
// by 5 table, so the cursor stays. A hole on (4, 5) does not hinder a step down from (4, 1), which
// ends on (4, 2).
TEST(KeyboardCursor, StepsOneCellOverHolesAndStaysAtTheEdge) {
    const StepCase cases[] = {
        {"right", {2, 3}, CursorStep::Right, {}, {3, 3}},
        {"left", {2, 3}, CursorStep::Left, {}, {1, 3}},
        {"up", {2, 3}, CursorStep::Up, {}, {2, 2}},
        {"down", {2, 3}, CursorStep::Down, {}, {2, 4}},
        {"left edge", {1, 3}, CursorStep::Left, {}, {1, 3}},
        {"right edge", {5, 3}, CursorStep::Right, {}, {5, 3}},
        {"top edge", {2, 1}, CursorStep::Up, {}, {2, 1}},
        {"bottom edge", {2, 5}, CursorStep::Down, {}, {2, 5}},
        {"over a hole", {2, 3}, CursorStep::Right, {{3, 3}}, {4, 3}},
        {"over two holes", {1, 3}, CursorStep::Right, {{2, 3}, {3, 3}}, {4, 3}},
        {"over a hole upwards", {4, 4}, CursorStep::Up, {{4, 3}}, {4, 2}},
        {"only holes up to the edge", {3, 3}, CursorStep::Right, {{4, 3}, {5, 3}}, {3, 3}},
        {"only a hole at the edge", {4, 1}, CursorStep::Down, {{4, 5}}, {4, 2}},
    };
    for (const StepCase& c : cases) {
        TestGame t(5);
        holes(t.game, c.holes);
        // Set as shown already, since the first step on a hidden cursor would only show it.
        t.game.keyboardCursor = {true, c.from};
        match::stepKeyboardCursor(t.game, c.step);
        EXPECT_EQ(match::keyboardCursorCell(t.game), c.to) << c.what;
    }
}

// The table changes under a resting cursor when the options shrink it or a
// Holed match cuts a hole where it stands.
TEST(KeyboardCursor, StandsOnTheNearestCellWhenItsOwnIsGone) {
    TestGame t(7);
    t.game.keyboardCursor = {true, {7, 6}};
    t.game.settings.tableSize = 5;
    match::resetForNewMatch(t.game);
    // Column 7 and row 6 both lie outside the smaller table, and the nearest cell left is its
    // corner.
    EXPECT_EQ(match::keyboardCursorCell(t.game), (CellPlace{5, 5}));

    t.game.keyboardCursor = {true, {3, 2}};
    holes(t.game, {{3, 2}});
    // Four neighbours are equally near to the hole on (3, 2); the upper one is taken, as on the
    // first arrow.
    EXPECT_EQ(match::keyboardCursorCell(t.game), (CellPlace{3, 1}));
    // From (3, 1) the step down passes over the hole on (3, 2) and ends on (3, 3).
    match::stepKeyboardCursor(t.game, CursorStep::Down);
    EXPECT_EQ(match::keyboardCursorCell(t.game), (CellPlace{3, 3})) << "the step starts there";
}

// Space or Enter on a cell is the mouse-down at its centre: a pick, then a
// copy with its conversion, leave the same board, turn and picture.
TEST(KeyboardCursor, PressesPickAndMoveAsClicksDo) {
    MatchFixture keys(5);
    MatchFixture mouse(5);
    for (MatchFixture* f : {&keys, &mouse}) {
        // The red ball lies beside (2, 2), so the copy from (1, 1) to there has something to
        // convert.
        f->put(Cell::Red, Cells{{3, 2}});
    }
    match::stepKeyboardCursor(keys.game, CursorStep::Right);  // shows it on (1, 1)
    match::pressKeyboardCursor(keys.game);
    mouse.click(1, 1);
    ASSERT_TRUE(keys.game.state.ballPicked);
    EXPECT_EQ(keys.frameAt(1, 1), testing_support::kGreenFrame);

    // Goes by way of (2, 1) to (2, 2); the ball picked on (1, 1) has to stay picked while the
    // cursor moves.
    match::stepKeyboardCursor(keys.game, CursorStep::Right);
    match::stepKeyboardCursor(keys.game, CursorStep::Down);
    match::pressKeyboardCursor(keys.game);
    mouse.click(2, 2);
    EXPECT_EQ(keys.game.board.at(2, 2), Cell::Green);
    EXPECT_EQ(keys.game.board.at(3, 2), Cell::Green) << "converted";
    EXPECT_EQ(keys.phase(), match::TurnPhase::RedToPick);
    EXPECT_TRUE(keys.game.board == mouse.game.board);
    EXPECT_EQ(keys.phase(), mouse.phase());
    EXPECT_EQ(keys.game.state.ballPicked, mouse.game.state.ballPicked);
    const std::uint32_t* picture = keys.game.canvas.bits();
    // Compares the whole canvas, so one differing pixel fails. The cursor is still shown in the
    // keyboard match alone, so it must leave no mark on this canvas.
    EXPECT_TRUE(std::equal(picture, picture + kPixels, mouse.game.canvas.bits()));
}

TEST(KeyboardCursor, AHiddenCursorPressesNothing) {
    MatchFixture f(5);
    match::pressKeyboardCursor(f.game);
    EXPECT_FALSE(f.game.state.ballPicked);
    EXPECT_FALSE(f.game.state.boardTouched);

    match::stepKeyboardCursor(f.game, CursorStep::Up);
    match::hideKeyboardCursor(f.game);
    // The cursor was last on (1, 1), where green has a ball to pick, so a press that ignored the
    // hidden state would show up as a pick.
    match::pressKeyboardCursor(f.game);
    EXPECT_FALSE(f.game.state.ballPicked) << "hidden by a mouse click";
}

}  // namespace
