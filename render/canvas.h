// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "render/rgb.h"

namespace render {

// The off-screen board picture and its one-pixel pen. Everything on the board
// is drawn with drawLine, but for the balls, which are copied row by row from
// pictures made in advance; nothing here touches the screen.
//
// Cell (x, y), both counted from 1, spans pixels 80(x - 1) ... 80x in each
// direction; the grid lines on multiples of 80 are shared by neighbours.
class Canvas {
public:
    static constexpr int kWidth = 601;
    static constexpr int kHeight = 581;
    static constexpr int kCellSize = 80;

    Canvas();

    // Sets the pen colour used by drawLine.
    void setPen(Rgb colour) { m_pen = colour.pixel(); }

    // Paints from (x1, y1) towards (x2, y2): the start pixel is painted, the end
    // pixel is not, so a closed outline paints every corner exactly once.
    // Pixels outside the picture are skipped: callers do draw partly outside it.
    void drawLine(int x1, int y1, int x2, int y2);

    // The outline of a rectangle in four lines, each corner painted once.
    void frameRect(int left, int top, int right, int bottom, Rgb colour);

    // Paints the inside of a cell in the board background, sparing its
    // outermost left and right columns, its top row and its two bottom rows,
    // so that a selection frame of inset 1 survives.
    void eraseCell(int x, int y);

    // Paints the inside of a cell black but for its lowest row: a hole.
    void drawHole(int x, int y);

    Rgb pixel(int x, int y) const { return Rgb::fromPixel(m_pixels[index(x, y)]); }
    // The kWidth pixels of row y (0 ... kHeight - 1), for drawing that copies
    // whole spans.
    std::uint32_t* row(int y) { return m_pixels.data() + index(0, y); }
    const std::uint32_t* bits() const { return m_pixels.data(); }
    static constexpr int bytesPerLine() { return kWidth * 4; }

private:
    // A horizontal (stride 1) or vertical (stride kWidth) line along row or
    // column across, from "from" up to "to", which is left out, cut to the
    // picture.
    void drawRun(int from, int to, int across, int stride);

    static constexpr std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
    }

    std::vector<std::uint32_t> m_pixels;
    std::uint32_t m_pen;
};

}  // namespace render
