// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/cell_frame.h"

namespace render {

namespace {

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
    const int c = Canvas::kCellSize;
    for (int k = 4; k >= 1; --k) {
        canvas.frameRect(c * (x - 1) + k, c * (y - 1) + k, c * x - k, c * y - k, shadeOf(shade, k));
    }
}

}  // namespace render
