// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/canvas.h"

#include <gtest/gtest.h>

#include "tests/support/canvas_fill.h"

#include <set>
#include <utility>

#include "tests/support/printers.h"

namespace {

using testing_support::fillWith;

using render::Canvas;
using render::Rgb;

// Pins down exactly which pixels the canvas's drawing calls paint, including at the picture's
// borders. Each test floods a canvas with kMarker, draws on it, collects the pixels of one colour
// with pixelsOf and compares that set with an expected one, mostly built by rectangle. A single
// pixel too many or too few therefore fails the test.
constexpr Rgb kPen{200, 100, 10};
// Must differ from the colour being looked for, or untouched pixels would count as painted.
constexpr Rgb kMarker{1, 2, 3};

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const Canvas& canvas, Rgb colour) {
    Pixels found;
    for (int y = 0; y < Canvas::kHeight; ++y) {
        for (int x = 0; x < Canvas::kWidth; ++x) {
            if (canvas.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

// Both corners are included: rectangle(4, 9, 7, 9) holds four pixels. A right edge left of the
// left one gives an empty set.
Pixels rectangle(int left, int top, int right, int bottom) {
    Pixels r;
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            r.insert({x, y});
        }
    }
    return r;
}

struct LineCase {
    int x1, y1, x2, y2;
    Pixels expected;
};

class CanvasLine : public ::testing::TestWithParam<LineCase> {};

// Direction matters because the end pixel is left out: from (7, 9) to (3, 9) columns 7 down to 4
// are painted, and column 3 is not. A line that ends where it starts paints nothing.
TEST_P(CanvasLine, PaintsItsStartAndStopsBeforeItsEnd) {
    const LineCase& c = GetParam();
    Canvas canvas;
    fillWith(canvas, kMarker);
    canvas.setPen(kPen);
    canvas.drawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(pixelsOf(canvas, kPen), c.expected);
}

// Clipping must not shift the end rule. From row 585 up to 578 the line covers rows 585 to 579, of
// which only 580 and 579 lie in the picture. Ending at row 581, just outside, fills the last
// column down to row 580.
INSTANTIATE_TEST_SUITE_P(
    EndRule, CanvasLine,
    ::testing::Values(LineCase{10, 10, 10, 10, {}}, LineCase{1, 5, 561, 5, rectangle(1, 5, 560, 5)},
                      LineCase{7, 9, 3, 9, rectangle(4, 9, 7, 9)},
                      LineCase{20, 30, 20, 26, rectangle(20, 27, 20, 30)},
                      LineCase{5, 5, 8, 8, {{5, 5}, {6, 6}, {7, 7}}},
                      LineCase{8, 2, 5, 5, {{8, 2}, {7, 3}, {6, 4}}},
                      // Only the part inside the picture is painted.
                      LineCase{-3, 0, 2, 0, {{0, 0}, {1, 0}}},
                      LineCase{598, 580, 603, 580, {{598, 580}, {599, 580}, {600, 580}}},
                      LineCase{-2, -2, 1, 1, {{0, 0}}}, LineCase{700, 10, 650, 10, {}},
                      LineCase{5, -3, 5, 2, {{5, 0}, {5, 1}}},
                      LineCase{3, 585, 3, 578, {{3, 580}, {3, 579}}}, LineCase{10, -1, 20, -1, {}},
                      LineCase{601, 10, 601, 20, {}},
                      LineCase{600, 0, 600, 581, rectangle(600, 0, 600, 580)}));

// Unlike a line's end, the right and bottom edges are painted: 73 by 73 pixels less the 71 by 71
// inside leaves an outline of 288.
TEST(Canvas, FrameRectPaintsExactlyTheOutline) {
    Canvas canvas;
    fillWith(canvas, kMarker);
    canvas.frameRect(84, 164, 156, 236, kPen);
    Pixels outline = rectangle(84, 164, 156, 236);
    for (const auto& inner : rectangle(85, 165, 155, 235)) {
        outline.erase(inner);
    }
    EXPECT_EQ(pixelsOf(canvas, kPen), outline);
}

TEST(Canvas, FrameRectAtTheOriginCellClipsWhatLiesOutside) {
    // The computer's marker is erased at cell (0, 0) before its first move.
    Canvas canvas;
    fillWith(canvas, kMarker);
    canvas.frameRect(-76, -76, -4, -4, kPen);
    // Rows 0 to 3 of this frame are inside the picture, but its columns end at -1, so still
    // nothing may appear.
    canvas.frameRect(-79, -79, -1, 3, kPen);
    EXPECT_EQ(pixelsOf(canvas, kPen), Pixels{});
}

// Cell (3, 2) starts at pixel (160, 80). Columns 160, 161 and 239 and rows 80, 81, 158 and 159
// stay as they were.
TEST(Canvas, EraseCellSparesTheCellsEdgesAndBottomRows) {
    Canvas canvas;
    fillWith(canvas, kMarker);
    canvas.eraseCell(3, 2);
    EXPECT_EQ(pixelsOf(canvas, render::kBoardBackground), rectangle(162, 82, 238, 157));
}

// Cell (2, 7) starts at (80, 480), so the black runs from one pixel inside it and leaves row 559
// alone.
TEST(Canvas, DrawHoleBlackensAllButTheLowestInsideRow) {
    Canvas canvas;
    fillWith(canvas, kMarker);
    canvas.drawHole(2, 7);
    EXPECT_EQ(pixelsOf(canvas, render::kBlack), rectangle(81, 481, 159, 558));
}

TEST(Canvas, EraseCellKeepsAFrameOfInsetOne) {
    Canvas canvas;
    fillWith(canvas, kMarker);
    canvas.frameRect(81, 81, 159, 159, kPen);
    // The erased area of cell (2, 2) is columns 82 to 158 and rows 82 to 157, which just misses
    // the frame's lines at 81 and 159.
    canvas.eraseCell(2, 2);
    Pixels outline = rectangle(81, 81, 159, 159);
    for (const auto& inner : rectangle(82, 82, 158, 158)) {
        outline.erase(inner);
    }
    EXPECT_EQ(pixelsOf(canvas, kPen), outline);
}

}  // namespace
