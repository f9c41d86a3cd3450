// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A widget's picture as a deuteranope sees it (tests/support/colour_vision.h).

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/support/colour_vision.h"

namespace testing_support {

// The seen lightness of the picture's pixels for which inside holds, row by
// row.
inline std::vector<double> seenByDeuteranope(const QImage& picture,
                                             const std::function<bool(int, int)>& inside) {
    std::vector<double> seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (inside(x, y)) {
                const QRgb pixel = picture.pixel(x, y);
                seen.push_back(seenLightness(static_cast<std::uint8_t>(qRed(pixel)),
                                             static_cast<std::uint8_t>(qGreen(pixel)),
                                             static_cast<std::uint8_t>(qBlue(pixel)),
                                             kDeuteranopia));
            }
        }
    }
    return seen;
}

}  // namespace testing_support
