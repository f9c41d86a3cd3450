// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/ball.h"

#include <gtest/gtest.h>

#include "match/ball_drawing.h"

#include "tests/support/canvas_fill.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tests/support/recording_frontend.h"

namespace {

using testing_support::fillWith;

using render::BallColour;
using render::BallMark;
using render::Canvas;
using render::Rgb;

constexpr Rgb kMarker{1, 2, 3};
constexpr int kMarkRingPixels = 8 + 2 * (8 + 8 + 10 + 8 + 10 + 8 + 12 + 14 + 17 + 15 + 11 + 7);

struct RingSample {
    BallColour colour;
    int ring;
    int tint;
    Rgb expected;
};

class BallColours : public ::testing::TestWithParam<RingSample> {};

TEST_P(BallColours, MatchTheStatedSamples) {
    const RingSample& s = GetParam();
    EXPECT_EQ(render::ringColour(s.colour, s.ring, s.tint), s.expected);
}

INSTANTIATE_TEST_SUITE_P(Samples, BallColours,
                         ::testing::Values(RingSample{BallColour::Green, 1, 0, {86, 247, 86}},
                                           RingSample{BallColour::Green, 25, 0, {14, 55, 14}},
                                           RingSample{BallColour::Red, 1, 0, {248, 96, 96}},
                                           RingSample{BallColour::Red, 25, 0, {80, 24, 24}},
                                           RingSample{BallColour::Green, 1, 24, {110, 223, 110}},
                                           RingSample{BallColour::Green, 25, 24, {38, 31, 38}},
                                           RingSample{BallColour::Red, 1, 24, {224, 96, 96}},
                                           RingSample{BallColour::Red, 25, 24, {56, 24, 24}}));

TEST(BallColours, HighlightsMatchTheStatedSamples) {
    EXPECT_EQ(render::highlightColour(BallColour::Green, 0), (Rgb{99, 255, 99}));
    EXPECT_EQ(render::highlightColour(BallColour::Red, 0), (Rgb{255, 99, 99}));
    EXPECT_EQ(render::highlightColour(BallColour::Green, 24), (Rgb{99, 231, 99}));
    EXPECT_EQ(render::highlightColour(BallColour::Red, 24), (Rgb{231, 99, 99}));
}

// A third of each channel of the ring below, rounded down.
TEST(BallColours, MarksMatchTheStatedSamples) {
    EXPECT_EQ(render::markColour(BallColour::Red, 9, 0), (Rgb{64, 24, 24}));      // of 192, 72, 72
    EXPECT_EQ(render::markColour(BallColour::Red, 17, 24), (Rgb{37, 16, 16}));    // of 112, 48, 48
    EXPECT_EQ(render::markColour(BallColour::Green, 9, 0), (Rgb{20, 61, 20}));    // of 62, 183, 62
    EXPECT_EQ(render::markColour(BallColour::Green, 12, 24), (Rgb{25, 45, 25}));  // of 77, 135, 77
}

// The mark ring as stated: the pixels whose distance from the centre,
// rounded, is 9 ... 12.
bool onMarkRing(int dx, int dy) {
    const long rounded = std::lround(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    return rounded >= 9 && rounded <= 12;
}

struct BallCase {
    BallColour colour;
    int tint;
    int x, y;
    BallMark mark;
};

class BallPixels : public ::testing::TestWithParam<BallCase> {};

// Every pixel of the diamond |dx| + |dy| <= 25 carries the colour of its ring,
// the centre and its right neighbour the highlight, a marked ball's mark ring
// the mark's colour, and nothing else changes.
TEST_P(BallPixels, FillTheDiamondRingByRing) {
    const BallCase& c = GetParam();
    Canvas canvas;
    fillWith(canvas, kMarker);
    render::drawBall(canvas, c.colour, c.x, c.y, c.tint, c.mark);

    const int cx = 80 * c.x - 40;
    const int cy = 80 * c.y - 40;
    int painted = 0;
    int markPixels = 0;
    for (int py = 0; py < Canvas::kHeight; ++py) {
        for (int px = 0; px < Canvas::kWidth; ++px) {
            const int ring = std::abs(px - cx) + std::abs(py - cy);
            Rgb expected = kMarker;
            const bool marked = c.mark == BallMark::Ring && onMarkRing(px - cx, py - cy);
            if (py == cy && (px == cx || px == cx + 1)) {
                expected = render::highlightColour(c.colour, c.tint);
            } else if (ring <= 25) {
                const Rgb body = render::ringColour(c.colour, ring, c.tint);
                expected = marked ? Rgb{static_cast<std::uint8_t>(body.r / 3),
                                        static_cast<std::uint8_t>(body.g / 3),
                                        static_cast<std::uint8_t>(body.b / 3)}
                                  : body;
            }
            ASSERT_EQ(canvas.pixel(px, py), expected) << "pixel " << px << "," << py;
            painted += expected == kMarker ? 0 : 1;
            markPixels += marked ? 1 : 0;
        }
    }
    EXPECT_EQ(painted, 1301);
    // The ring's size, counted row by row: dy = 0 holds 8 of its pixels, and
    // dy = +-1 ... +-12 hold 8, 8, 10, 8, 10, 8, 12, 14, 17, 15, 11 and 7.
    EXPECT_EQ(markPixels, c.mark == BallMark::Ring ? kMarkRingPixels : 0);
}

INSTANTIATE_TEST_SUITE_P(ColoursTintsAndMarks, BallPixels,
                         ::testing::Values(BallCase{BallColour::Green, 0, 1, 1, BallMark::None},
                                           BallCase{BallColour::Red, 0, 7, 7, BallMark::None},
                                           BallCase{BallColour::Green, 24, 3, 5, BallMark::None},
                                           BallCase{BallColour::Red, 24, 6, 2, BallMark::None},
                                           BallCase{BallColour::Red, 0, 1, 7, BallMark::Ring},
                                           BallCase{BallColour::Red, 24, 4, 4, BallMark::Ring},
                                           BallCase{BallColour::Green, 13, 7, 1, BallMark::Ring}));

// The ball as it is defined, ring by ring with the pen, each ring's four
// sides leaving their end pixels to the next side, then the highlight, then
// a mark pixel by pixel: the reference that drawBall's row copies must match
// pixel for pixel.
void drawBallRingByRing(Canvas& canvas, BallColour colour, int x, int y, int tint, BallMark mark) {
    const int cx = 80 * x - 40;
    const int cy = 80 * y - 40;
    for (int i = 1; i <= render::kBallRings; ++i) {
        canvas.setPen(render::ringColour(colour, i, tint));
        canvas.drawLine(cx - i, cy, cx, cy - i);
        canvas.drawLine(cx, cy - i, cx + i, cy);
        canvas.drawLine(cx + i, cy, cx, cy + i);
        canvas.drawLine(cx, cy + i, cx - i, cy);
    }
    canvas.setPen(render::highlightColour(colour, tint));
    canvas.drawLine(cx, cy, cx + 2, cy);
    if (mark == BallMark::None) {
        return;
    }
    for (int dy = -12; dy <= 12; ++dy) {
        for (int dx = -12; dx <= 12; ++dx) {
            if (onMarkRing(dx, dy)) {
                canvas.setPen(render::markColour(colour, std::abs(dx) + std::abs(dy), tint));
                canvas.drawLine(cx + dx, cy + dy, cx + dx + 1, cy + dy);
            }
        }
    }
}

::testing::AssertionResult samePicture(const Canvas& expected, const Canvas& actual) {
    constexpr std::size_t kBytes = std::size_t{Canvas::kWidth} * Canvas::kHeight * 4;
    if (std::memcmp(expected.bits(), actual.bits(), kBytes) == 0) {
        return ::testing::AssertionSuccess();
    }
    for (int py = 0; py < Canvas::kHeight; ++py) {
        for (int px = 0; px < Canvas::kWidth; ++px) {
            if (expected.pixel(px, py) != actual.pixel(px, py)) {
                return ::testing::AssertionFailure()
                       << "first difference at pixel " << px << "," << py;
            }
        }
    }
    return ::testing::AssertionFailure();
}

// Every ball of every table lies wholly inside the picture: the lowest and
// rightmost, of cell (7, 7), reaches pixel 545 of 581 rows and 601 columns.
// Cells beyond the table are drawn cut off at the right edge (8, y), at the
// bottom (x, 8), at both, or not at all; no cell's ball is cut by the left or
// top edge, being wholly inside or wholly beyond it. Plain and marked balls
// take turns in one place, so each must cover the other's pixels.
TEST(BallPixels, MatchTheRingByRingDrawingInEveryTintOfBothColoursWithAndWithoutTheMark) {
    struct Place {
        int x, y;
    };
    const Place places[] = {{1, 1}, {4, 3}, {7, 7}, {8, 4}, {3, 8}, {8, 8}, {0, 0}, {9, 2}};
    for (const Place& place : places) {
        Canvas expected;
        Canvas actual;
        fillWith(expected, kMarker);
        fillWith(actual, kMarker);
        for (BallColour colour : {BallColour::Green, BallColour::Red}) {
            for (int tint = 0; tint < render::kBallRings; ++tint) {
                for (BallMark mark : {BallMark::Ring, BallMark::None}) {
                    drawBallRingByRing(expected, colour, place.x, place.y, tint, mark);
                    render::drawBall(actual, colour, place.x, place.y, tint, mark);
                    ASSERT_TRUE(samePicture(expected, actual))
                        << "cell " << place.x << "," << place.y << ", "
                        << (colour == BallColour::Green ? "green" : "red") << ", tint " << tint
                        << (mark == BallMark::Ring ? ", marked" : "");
                }
            }
        }
    }
}

TEST(BallPixels, RedOverGreenLeavesNoGreenPixel) {
    Canvas canvas;
    render::drawBall(canvas, BallColour::Green, 4, 4, 0);
    Canvas red;
    render::drawBall(red, BallColour::Red, 4, 4, 0);
    render::drawBall(canvas, BallColour::Red, 4, 4, 0);
    for (int py = 240; py < 320; ++py) {
        for (int px = 240; px < 320; ++px) {
            ASSERT_EQ(canvas.pixel(px, py), red.pixel(px, py));
        }
    }
}

TEST(BallTint, IsDrawnAtEveryCallAndUsedOnlyWithVariedColours) {
    // Two games on the same seed sequence: the plain one must consume the
    // generator exactly like the tinted one.
    testing_support::TestGame plain;
    testing_support::TestGame tinted;
    tinted.game.settings.variedColours = true;

    match::drawGreenBall(plain.game, 2, 2);
    match::drawGreenBall(tinted.game, 2, 2);
    EXPECT_EQ(plain.game.canvas.pixel(120, 120), render::highlightColour(BallColour::Green, 0));
    EXPECT_EQ(plain.game.random(1000), tinted.game.random(1000));

    testing_support::TestGame reference;
    const int tint = reference.game.random(25);
    ASSERT_NE(tint, 0) << "the fixed seed must give a visible tint";
    EXPECT_EQ(tinted.game.canvas.pixel(120, 120), render::highlightColour(BallColour::Green, tint));
}

}  // namespace
