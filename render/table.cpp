// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/table.h"

namespace render {

void drawBareTable(Canvas& canvas, int areaWidth, int areaHeight, int tableSize,
                   GridColours colours) {
    // Columns W down to 0: the visible square and one invisible column beyond.
    canvas.setPen(kBoardBackground);
    for (int c = areaWidth; c >= 0; --c) {
        canvas.drawLine(c, 0, c, areaHeight);
    }
    // The last lines come last, so the bottom and right borders keep their own
    // colour where they cross the others.
    for (int g = 0; g <= tableSize; ++g) {
        canvas.setPen(g == tableSize ? colours.lastLine : colours.grid);
        canvas.drawLine(1, Canvas::kCellSize * g, areaWidth, Canvas::kCellSize * g);
        canvas.drawLine(Canvas::kCellSize * g, 1, Canvas::kCellSize * g, areaHeight);
    }
}

}  // namespace render
