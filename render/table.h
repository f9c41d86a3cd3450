#pragma once

#include "match/frontend.h"
#include "match/settings.h"
#include "render/rgb.h"

namespace match {
struct Game;
}

namespace render {

// The grid colours of a style: every line but the last in each direction, and
// the last (the bottom and right borders). No style draws like Default.
struct GridColours {
    Rgb grid;
    Rgb lastLine;
};
GridColours gridColours(match::TableStyle style);

// Where a style's caption stands below a board area of the given size.
match::LabelPlace styleCaptionPlace(match::TableStyle style, int boxWidth, int boxHeight);

// TablaKi: draw the table and show it. Mode 0 paints the bare table (the
// background, the grid and the style caption) and hides every ball; mode 1
// draws every ball and hole of the board over the picture. Other modes do
// nothing.
void TablaKi(match::Game& game, int mode);

}  // namespace render
