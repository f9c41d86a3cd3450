// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/canvas.h"

namespace render {

// The shades of the four nested outlines drawn just inside a cell's grid
// lines: a green or red selection frame (red is also the computer's marker),
// or the board background to wipe one again.
enum class FrameShade { Green, Red, Erase };

// Draws the outlines for insets 4, 3, 2 and 1, innermost first.
void drawCellFrame(Canvas& canvas, int x, int y, FrameShade shade);

}  // namespace render
