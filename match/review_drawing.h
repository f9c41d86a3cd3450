// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/board.h"
#include "match/settings.h"
#include "render/canvas.h"

namespace match {

// Draws a review's table into a picture of its own, as the game draws its
// table: the bare grid of the style, the holes black, every ball untinted
// (the review is read, not played: no random tint moves while stepping) and
// marked as the settings mark the match's balls.
void drawReviewTable(render::Canvas& canvas, const Board& board, int tableSize, TableStyle style,
                     const Settings& settings);

}  // namespace match
