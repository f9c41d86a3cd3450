// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Green's and red's balls as a player without red-green colour vision sees
// them. The simulation is the model of Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency"
// (IEEE Transactions on Visualization and Computer Graphics 15(6), 2009), at
// full severity, applied to linear RGB; tools/colour_vision/simulate.py
// applies the same to screenshots. Seen so, the two colours differ only in
// how light they are, and a ball's lightness changes with its tint: without
// the mark, a red ball is a green ball's picture, brighter or darker. The
// mark must change the picture itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "render/ball.h"
#include "render/canvas.h"

namespace {

using render::BallColour;
using render::BallMark;
using render::Canvas;
using Matrix = std::array<std::array<double, 3>, 3>;

// Full-severity matrices of the model, from its paper.
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The CIE lightness L* (0 ... 100) of a pixel as the dichromat sees it.
double seenLightness(render::Rgb pixel, const Matrix& m) {
    const std::array<double, 3> in = {linear(pixel.r), linear(pixel.g), linear(pixel.b)};
    std::array<double, 3> seen{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t k = 0; k < 3; ++k) {
            seen[row] += m[row][k] * in[k];
        }
    }
    const double y = std::clamp(0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2], 0.0, 1.0);
    const double f = y > 216.0 / 24389.0 ? std::cbrt(y) : (24389.0 / 27.0 * y + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

// The seen lightness of every pixel of the ball of cell (x, y), row by row.
std::vector<double> seenBall(const Canvas& canvas, int x, int y, const Matrix& m) {
    std::vector<double> ball;
    const int cx = 80 * x - 40;
    const int cy = 80 * y - 40;
    for (int dy = -25; dy <= 25; ++dy) {
        const int half = 25 - std::abs(dy);
        for (int dx = -half; dx <= half; ++dx) {
            ball.push_back(seenLightness(canvas.pixel(cx + dx, cy + dy), m));
        }
    }
    return ball;
}

// How alike two pictures of the same pixels are whatever their brightness
// and contrast: 1 when one is the other scaled and shifted.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double meanA = 0;
    double meanB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        meanA += a[i] / static_cast<double>(a.size());
        meanB += b[i] / static_cast<double>(b.size());
    }
    double covariance = 0;
    double spreadA = 0;
    double spreadB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        covariance += (a[i] - meanA) * (b[i] - meanB);
        spreadA += (a[i] - meanA) * (a[i] - meanA);
        spreadB += (b[i] - meanB) * (b[i] - meanB);
    }
    return covariance / std::sqrt(spreadA * spreadB);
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
