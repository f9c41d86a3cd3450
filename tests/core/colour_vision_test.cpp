// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Green's and red's balls as a player without red-green colour vision sees
// them (tests/support/colour_vision.h). A ball's lightness changes with its
// tint: without the mark, a red ball is a green ball's picture, brighter or
// darker. The mark must change the picture itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "render/ball.h"
#include "render/canvas.h"
#include "tests/support/colour_vision.h"

namespace {

using render::BallColour;
using render::BallMark;
using render::Canvas;
using testing_support::correlation;
using testing_support::kDeuteranopia;
using testing_support::kProtanopia;
using Matrix = testing_support::ColourMatrix;

// The seen lightness of every pixel of the ball of cell (x, y), row by row.
std::vector<double> seenBall(const Canvas& canvas, int x, int y, const Matrix& m) {
    std::vector<double> ball;
    const int cx = 80 * x - 40;
    const int cy = 80 * y - 40;
    for (int dy = -25; dy <= 25; ++dy) {
        const int half = 25 - std::abs(dy);
        for (int dx = -half; dx <= half; ++dx) {
            const render::Rgb pixel = canvas.pixel(cx + dx, cy + dy);
            ball.push_back(testing_support::seenLightness(pixel.r, pixel.g, pixel.b, m));
        }
    }
    return ball;
}

TEST(ColourVision, WithoutTheMarkRedsBallIsGreensPictureWithItTheShapeDiffers) {
    const struct {
        const char* name;
        const Matrix& matrix;
    } dichromacies[] = {{"deuteranopia", kDeuteranopia}, {"protanopia", kProtanopia}};
    for (const auto& d : dichromacies) {
        for (int greenTint : {0, 24}) {
            for (int redTint : {0, 12, 24}) {
                SCOPED_TRACE(::testing::Message() << d.name << ", green's tint " << greenTint
                                                  << ", red's tint " << redTint);
                Canvas canvas;
                render::drawBall(canvas, BallColour::Green, 2, 2, greenTint);
                render::drawBall(canvas, BallColour::Red, 4, 2, redTint);
                render::drawBall(canvas, BallColour::Red, 6, 2, redTint, BallMark::Ring);
                const std::vector<double> green = seenBall(canvas, 2, 2, d.matrix);
                EXPECT_GT(correlation(green, seenBall(canvas, 4, 2, d.matrix)), 0.99);
                EXPECT_LT(correlation(green, seenBall(canvas, 6, 2, d.matrix)), 0.8);
            }
        }
    }
}

}  // namespace
