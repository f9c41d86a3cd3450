// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/canvas.h"
#include "render/rgb.h"

namespace render {

// The grid colours of a table style: every line but the last in each
// direction, and the last (the bottom and right borders).
struct GridColours {
    Rgb grid;
    Rgb lastLine;
};

// The bare table of tableSize cells per side on a board area of the given
// size: the background over the whole area and one invisible column beyond
// it, then the grid. Balls, holes and frames are gone afterwards.
void drawBareTable(Canvas& canvas, int areaWidth, int areaHeight, int tableSize,
                   GridColours colours);

}  // namespace render
