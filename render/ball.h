// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "render/canvas.h"
#include "render/rgb.h"

namespace render {

enum class BallColour { Green, Red };

// What a ball carries besides its colour: nothing, or the mark ring that sets
// it apart by its shape as well, for players who cannot tell green from red.
enum class BallMark { None, Ring };

inline constexpr int kBallRings = 25;

// A ball is a diamond of 25 one-colour rings around the centre of its cell,
// bright at the centre and dark at the rim, with a two-pixel highlight at the
// centre. The tint (0 ... 24) shifts the colours: a green ball paler and
// greyer, a red ball darker. Every channel stays within 14 ... 255 for rings
// 1 ... 25 and tints 0 ... 24.
constexpr Rgb ringColour(BallColour colour, int ring, int tint) {
    const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
    const int i = ring;
    const int d = tint;
    if (colour == BallColour::Green) {
        return {channel(89 + d - 3 * i), channel(255 - d - 8 * i), channel(89 + d - 3 * i)};
    }
    return {channel(255 - d - 7 * i), channel(99 - 3 * i), channel(99 - 3 * i)};
}

constexpr Rgb highlightColour(BallColour colour, int tint) {
    const auto bright = static_cast<std::uint8_t>(255 - tint);
    if (colour == BallColour::Green) {
        return {99, bright, 99};
    }
    return {bright, 99, 99};
}

// The mark ring: the pixels whose distance from the ball's centre, rounded,
// is one of these radii or between them (73 <= dx * dx + dy * dy <= 156),
// four pixels wide along the axes. A circle in a diamond, it changes the
// ball's shape; it stays inside ring 17, well clear of the selection frames
// (insets 1 to 4 inside the grid lines, 35 pixels from the centre) and of
// anything else drawn at a cell's edges.
inline constexpr int kMarkInnerRadius = 9;
inline constexpr int kMarkOuterRadius = 12;

// A pixel of the mark ring on ring i takes that ring's colour with each
// channel divided by three (rounded down): dark against the ball's body in
// every tint, and shaded from ring to ring like the ball itself.
constexpr Rgb markColour(BallColour colour, int ring, int tint) {
    const Rgb body = ringColour(colour, ring, tint);
    const auto third = [](std::uint8_t value) { return static_cast<std::uint8_t>(value / 3); };
    return {third(body.r), third(body.g), third(body.b)};
}

// Draws the ball of cell (x, y) with a tint of 0 ... 24 over whatever the
// picture holds there: ring i is the outline |dx| + |dy| = i around the
// cell's centre, the centre and its right neighbour are the highlight, 1,301
// pixels in all; with BallMark::Ring the mark ring's pixels take the mark's
// colour instead. What falls outside the picture is left out. Every colour,
// tint and mark is a picture made in advance, so a marked ball costs what a
// plain one costs.
void drawBall(Canvas& canvas, BallColour colour, int x, int y, int tint,
              BallMark mark = BallMark::None);

}  // namespace render
