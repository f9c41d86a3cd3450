// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/frontend.h"
#include "match/settings.h"
#include "render/table.h"

namespace match {

struct Game;

// The grid colours of a style. No style draws like Default.
render::GridColours gridColours(TableStyle style);

// Where a style's caption stands below a board area of the given size.
LabelPlace styleCaptionPlace(TableStyle style, int boardAreaWidth, int boardAreaHeight);

// What drawTable draws: the bare table (background, grid and the style caption,
// every ball hidden), or every ball and hole of the board over the picture.
enum class TableDrawing { Bare = 0, Position = 1 };

// Draw the table and show it.
void drawTable(Game& game, TableDrawing drawing);

}  // namespace match
