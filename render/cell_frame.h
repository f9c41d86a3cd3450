// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/canvas.h"

namespace render {

// The outline of a cell at a given inset from its grid lines, as the pixel
// columns and rows it runs along, all four included: the top row from left to
// right, the left column from top to bottom, and so on. The selection frames
// take insets 1 ... 4; the keyboard's marks, drawn over the picture by the
// shell, take others and must agree with these pixels.
struct CellOutline {
    int left;
    int top;
    int right;
    int bottom;
    constexpr bool operator==(const CellOutline&) const = default;
};

constexpr CellOutline cellOutline(int x, int y, int inset) {
    const int c = Canvas::kCellSize;
    return {c * (x - 1) + inset, c * (y - 1) + inset, c * x - inset, c * y - inset};
}

// The shades of the four nested outlines drawn just inside a cell's grid
// lines: a green or red selection frame (red is also the computer's marker),
// or the board background to wipe one again.
enum class FrameShade { Green, Red, Erase };

// Draws the outlines for insets 4, 3, 2 and 1, innermost first.
void drawCellFrame(Canvas& canvas, int x, int y, FrameShade shade);

}  // namespace render
