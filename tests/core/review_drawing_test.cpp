// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/review_drawing.h"

#include <gtest/gtest.h>

#include "tests/support/table_rows.h"

namespace {

// The cells of a ball, inside the frames' insets.
bool sameCell(const render::Canvas& a, const render::Canvas& b, int x, int y) {
    const int c = render::Canvas::kCellSize;
    for (int px = c * (x - 1) + 5; px < c * x - 5; ++px) {
        for (int py = c * (y - 1) + 5; py < c * y - 5; ++py) {
            if (a.pixel(px, py) != b.pixel(px, py)) {
                return false;
            }
        }
    }
    return true;
}

// With "Marked red balls" the review's red balls carry the mark as the
// match's do, and green's stay as they are.
TEST(ReviewDrawing, MarksRedBallsAsTheSettingsMarkTheMatchs) {
    const testing_support::Table table =
        testing_support::tableOf({"G...R", ".....", "..#..", ".....", "R...G"});
    match::Settings plain;
    match::Settings marked;
    marked.markedRed = true;
    render::Canvas unmarkedPicture;
    render::Canvas markedPicture;
    match::drawReviewTable(unmarkedPicture, table.board, 5, match::TableStyle::Default, plain);
    match::drawReviewTable(markedPicture, table.board, 5, match::TableStyle::Default, marked);
    EXPECT_TRUE(sameCell(unmarkedPicture, markedPicture, 1, 1));
    EXPECT_TRUE(sameCell(unmarkedPicture, markedPicture, 3, 3)) << "the hole";
    EXPECT_FALSE(sameCell(unmarkedPicture, markedPicture, 5, 1));
    EXPECT_FALSE(sameCell(unmarkedPicture, markedPicture, 1, 5));
}

}  // namespace
