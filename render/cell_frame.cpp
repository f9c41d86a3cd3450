// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/cell_frame.h"

namespace render {

namespace {

// Darkens inwards: k is the outline's inset, so from k = 1 to 4 green falls from 157 to 58 and red
// from 185 to 110.
Rgb shadeOf(FrameShade shade, int k) {
    switch (shade) {
        case FrameShade::Green:
            return {20, static_cast<std::uint8_t>(190 - 33 * k), 20};
        case FrameShade::Red:
            return {static_cast<std::uint8_t>(210 - 25 * k), 20, 20};
        case FrameShade::Erase:
            break;
    }
    return kBoardBackground;
}

}  // namespace

void drawCellFrame(Canvas& canvas, int x, int y, FrameShade shade) {
    // Every shade covers the same pixels, so Erase wipes a frame completely; stopping at inset 1
    // spares the grid lines.
    for (int k = 4; k >= 1; --k) {
        const CellOutline o = cellOutline(x, y, k);
        canvas.frameRect(o.left, o.top, o.right, o.bottom, shadeOf(shade, k));
    }
}

}  // namespace render
