// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/table_drawing.h"

#include <gtest/gtest.h>

#include "match/moves.h"
#include "render/ball.h"
#include "tests/support/recording_frontend.h"

namespace {

using match::TableStyle;
using render::Rgb;
using testing_support::TestGame;

// Expected colours for one bare table: grid is for the lines on the left and top of the cells,
// last for the two lines that close the table on the right and at the bottom.
struct GridCase {
    int tableSize;
    TableStyle style;
    Rgb grid;
    Rgb last;
};

class BareTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(BareTable, DrawsTheGridInItsStyleColours) {
    const GridCase& c = GetParam();
    // The picture is read just as constructing the game leaves it; the test makes no draw call of
    // its own.
    TestGame t(c.tableSize, c.style);
    const render::Canvas& canvas = t.game.canvas;
    // Lines stand 80 pixels apart, so a table of 7 cells closes at 560 and one of 5 at 400.
    const int edge = 80 * c.tableSize;

    EXPECT_EQ(canvas.pixel(0, 0), render::kBoardBackground);
    EXPECT_EQ(canvas.pixel(40, 40), render::kBoardBackground);
    EXPECT_EQ(canvas.pixel(edge, 0), c.grid) << "top end of the right border";
    EXPECT_EQ(canvas.pixel(0, edge), c.grid) << "left end of the bottom border";
    // Starts at 1 because pixel 0 of both closing lines keeps the grid colour, and runs through
    // edge so that the bottom right corner is covered too.
    for (int i = 1; i <= edge; ++i) {
        ASSERT_EQ(canvas.pixel(edge, i), c.last) << "right border row " << i;
        ASSERT_EQ(canvas.pixel(i, edge), c.last) << "bottom border column " << i;
    }
    // Stops short of edge in both directions, where the closing colour takes over. Crossings such
    // as (80, 80) are included, but (0, 0) is background and is checked above.
    for (int g = 0; g < c.tableSize; ++g) {
        for (int i = 1; i < edge; ++i) {
            ASSERT_EQ(canvas.pixel(80 * g, i), c.grid) << "column line " << g << " row " << i;
            ASSERT_EQ(canvas.pixel(i, 80 * g), c.grid) << "row line " << g << " column " << i;
        }
    }
    // Inside a cell nothing but background.
    EXPECT_EQ(canvas.pixel(edge - 1, edge - 1), render::kBoardBackground);
}

// The sizes 5, 6 and 7 are spread over the styles, and None is expected to look exactly like
// Default.
INSTANTIATE_TEST_SUITE_P(
    Styles, BareTable,
    ::testing::Values(GridCase{7, TableStyle::Default, {129, 67, 99}, {161, 161, 161}},
                      GridCase{5, TableStyle::Holed, {65, 65, 130}, {169, 162, 90}},
                      GridCase{6, TableStyle::Mystic, {0, 0, 0}, {69, 62, 230}},
                      GridCase{7, TableStyle::None, {129, 67, 99}, {161, 161, 161}}));

TEST(BareTable, HidesBallsPresentsAndPlacesTheCaptionOfTheStyle) {
    TestGame t(6, TableStyle::Holed);
    match::placeGreen(t.game, 2, 2);
    match::drawTable(t.game, match::TableDrawing::Bare);

    // Cell (2, 2) has its centre at 80 * 2 - 40 = 120, where the ball would show if the bare table
    // had not covered it.
    EXPECT_EQ(t.game.canvas.pixel(120, 120), render::kBoardBackground);
    EXPECT_EQ(t.frontend.presentations, 1);
    // One drawing places three captions, and only the one at the Holed place is shown.
    ASSERT_EQ(t.frontend.captions.size(), 3u);
    EXPECT_EQ(t.frontend.captions[0].style, TableStyle::Default);
    EXPECT_EQ(t.frontend.captions[0].place, (match::LabelPlace{205, 491}));
    EXPECT_FALSE(t.frontend.captions[0].shown);
    EXPECT_EQ(t.frontend.captions[1].place, (match::LabelPlace{215, 491}));
    EXPECT_TRUE(t.frontend.captions[1].shown);
    EXPECT_EQ(t.frontend.captions[2].place, (match::LabelPlace{210, 491}));
    EXPECT_FALSE(t.frontend.captions[2].shown);
}

TEST(StyleCaption, StandsBelowTheBoardArea) {
    struct Case {
        int side;
        TableStyle style;
        match::LabelPlace place;
    };
    // The sides are 80 * n + 1 for 7 and 5 cells. The caption stands 10 pixels below, as in 561 +
    // 10 = 571, and its left edge differs by style.
    const Case cases[] = {
        {561, TableStyle::Default, {245, 571}}, {561, TableStyle::Holed, {255, 571}},
        {561, TableStyle::Mystic, {250, 571}},  {401, TableStyle::Default, {165, 411}},
        {401, TableStyle::Holed, {175, 411}},   {401, TableStyle::Mystic, {170, 411}}};
    for (const Case& c : cases) {
        EXPECT_EQ(match::styleCaptionPlace(c.style, c.side, c.side), c.place) << c.side;
    }
}

TEST(Position, RedrawsBallsAndPlainHolesOverThePicture) {
    TestGame t(5);
    t.game.board.set(1, 1, match::Cell::Green);
    t.game.board.set(5, 1, match::Cell::Red);
    t.game.board.set(3, 3, match::Cell::Blocked);
    match::drawTable(t.game, match::TableDrawing::Position);

    const render::Canvas& canvas = t.game.canvas;
    EXPECT_EQ(canvas.pixel(40, 40), render::highlightColour(render::BallColour::Green, 0));
    EXPECT_EQ(canvas.pixel(360, 40), render::highlightColour(render::BallColour::Red, 0));
    EXPECT_EQ(canvas.pixel(200, 200), render::kBlack);
    // Cell (3, 3) has its inside rows from 161 to 239, and the black fill ends at 238.
    EXPECT_EQ(canvas.pixel(200, 239), render::kBoardBackground) << "lowest inside row kept";
    EXPECT_EQ(t.frontend.presentations, 1);
    EXPECT_TRUE(t.frontend.captions.empty());
}

}  // namespace
