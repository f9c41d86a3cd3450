// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pixels as a player without red-green colour vision sees them. The
// simulation is the model of Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency"
// (IEEE Transactions on Visualization and Computer Graphics 15(6), 2009), at
// full severity, applied to linear RGB; tools/colour_vision/simulate.py
// applies the same to screenshots. Seen so, green and red differ only in how
// light they are: a mark must change a picture's shape, not its lightness.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace testing_support {

using ColourMatrix = std::array<std::array<double, 3>, 3>;

// Full-severity matrices of the model, from its paper.
inline constexpr ColourMatrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                                {0.280085, 0.672501, 0.047413},
                                                {-0.011820, 0.042940, 0.968881}}};
inline constexpr ColourMatrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                              {0.114503, 0.786281, 0.099216},
                                              {-0.003882, -0.048116, 1.051998}}};

inline double linearChannel(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The CIE lightness L* (0 ... 100) of a pixel as the dichromat sees it.
inline double seenLightness(std::uint8_t r, std::uint8_t g, std::uint8_t b, const ColourMatrix& m) {
    const std::array<double, 3> in = {linearChannel(r), linearChannel(g), linearChannel(b)};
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

// How alike two pictures of the same pixels are whatever their brightness
// and contrast: 1 when one is the other scaled and shifted.
inline double correlation(const std::vector<double>& a, const std::vector<double>& b) {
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

}  // namespace testing_support
