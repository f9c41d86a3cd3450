// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// With "Marked red balls" on, the review tells red's side by more than its
// colour: red's move frames are broken by the balls' dark mark, and the
// summary's column heads carry each side's ball. Off, both are as they were.
#include <gtest/gtest.h>
#include <QImage>
#include <set>

#include "match/review.h"
#include "shell/dialogs/review_screen.h"
#include "shell/dialogs/review_table.h"
#include "shell/widgets/palette.h"

namespace {

using Shade = match::ReviewFrame::Shade;

// The colours along the top outline of cell (x, 1) of a 5 x 5 table, shown
// pixel for pixel, just inside the grid line.
std::set<QRgb> frameColours(const QImage& table, int x) {
    std::set<QRgb> colours;
    const int left = shell::ReviewTable::kEdgePixels;
    for (int column = left + 80 * (x - 1) + 2; column < left + 80 * x - 1; ++column) {
        colours.insert(table.pixel(column, 1));
    }
    return colours;
}

TEST(ReviewMarks, RedsMoveFramesAreBrokenByTheMarkGreensStayWhole) {
    QWidget parent;
    // Room for the picture at its own size beside the rows' names.
    const int side = 404 + shell::ReviewTable::kEdgePixels;
    shell::ReviewTable table(QRect(0, 0, side, side), &parent);
    match::Board board;
    board.reset(5);
    const std::vector<match::ReviewFrame> frames = {{1, 1, Shade::GreenMove},
                                                    {3, 1, Shade::RedMove}};
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        match::Settings settings;
        settings.markedRed = marked;
        table.showTable(board, 5, match::TableStyle::Default, frames, settings);
        const QImage shown = table.grab().toImage();
        EXPECT_EQ(frameColours(shown, 1).size(), 1U) << "green's frame whole";
        const std::set<QRgb> red = frameColours(shown, 3);
        EXPECT_EQ(red.count(shell::kRedMoveMarkColour.rgb()), marked ? 1U : 0U);
        EXPECT_EQ(red.size(), marked ? 2U : 1U) << "red's frame and the mark's dashes";
    }
}

TEST(ReviewMarks, TheSummarysHeadsCarryTheSidesBalls) {
    QWidget window;
    window.resize(800, 600);
    shell::ReviewScreen screen(window);
    window.show();
    screen.show();
    match::Review review;
    review.match.tableSize = 5;
    review.match.opening.reset(5);
    for (const bool marked : {false, true}) {
        match::Settings settings;
        settings.markedRed = marked;
        screen.showReview(review, settings);
        for (const char* name : {"greenHeadMark", "redHeadMark"}) {
            const QWidget* ball = screen.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(ball, nullptr) << name;
            EXPECT_EQ(ball->isVisible(), marked) << name;
        }
    }
}

}  // namespace
