// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace render {

Canvas::Canvas()
    : m_pixels(static_cast<std::size_t>(kWidth) * kHeight, kBlack.pixel()), m_pen(kBlack.pixel()) {}

void Canvas::drawLine(int x1, int y1, int x2, int y2) {
    // Most lines are horizontal or vertical (the grid, the background filled
    // column by column, erased cells, holes): they are filled as runs, with
    // the same pixels as the general case below.
    if (y1 == y2) {
        drawRun(x1, x2, y1, 1);
        return;
    }
    if (x1 == x2) {
        drawRun(y1, y2, x1, kWidth);
        return;
    }
    // Bresenham: for the 45-degree lines that the board uses this steps each
    // axis by one per pixel, exactly max(|dx|, |dy|) pixels, and stops before
    // the end point.
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1;
    int y = y1;
    for (int n = dx > dy ? dx : dy; n > 0; --n) {
        if (static_cast<unsigned>(x) < unsigned{kWidth} &&
            static_cast<unsigned>(y) < unsigned{kHeight}) {
            m_pixels[index(x, y)] = m_pen;
        }
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::drawRun(int from, int to, int across, int stride) {
    const bool horizontal = stride == 1;
    const int length = horizontal ? kWidth : kHeight;
    if (from == to || static_cast<unsigned>(across) >= unsigned(horizontal ? kHeight : kWidth)) {
        return;
    }
    // From the start point towards the end point, which is left out.
    const int first = std::max(0, from < to ? from : to + 1);
    const int last = std::min(length - 1, from < to ? to - 1 : from);
    std::uint32_t* pixel = m_pixels.data() + (horizontal ? index(0, across) : index(across, 0)) +
                           static_cast<std::ptrdiff_t>(first) * stride;
    for (int n = first; n <= last; ++n, pixel += stride) {
        *pixel = m_pen;
    }
}

void Canvas::frameRect(int left, int top, int right, int bottom, Rgb colour) {
    setPen(colour);
    drawLine(left, top, right, top);
    drawLine(right, top, right, bottom);
    drawLine(right, bottom, left, bottom);
    drawLine(left, bottom, left, top);
}

void Canvas::eraseCell(int x, int y) {
    setPen(kBoardBackground);
    for (int k = 78; k >= 2; --k) {
        drawLine(kCellSize * x - k, kCellSize * y - 78, kCellSize * x - k, kCellSize * y - 2);
    }
}

void Canvas::drawHole(int x, int y) {
    setPen(kBlack);
    for (int k = 79; k >= 1; --k) {
        drawLine(kCellSize * x - k, kCellSize * y - 79, kCellSize * x - k, kCellSize * y - 1);
    }
}

}  // namespace render
