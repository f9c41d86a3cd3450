// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace render {

// One colour of the board picture: three 8-bit channels.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Rgb&) const = default;

    // The pixel value as stored in the picture: 0xFFRRGGBB, opaque.
    constexpr std::uint32_t pixel() const {
        return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    }
    static constexpr Rgb fromPixel(std::uint32_t p) {
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }
};

inline constexpr Rgb kBoardBackground{50, 0, 70};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace render
