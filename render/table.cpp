#include "render/table.h"

namespace render {

void drawBareTable(Canvas& canvas, int areaWidth, int areaHeight, int tableSize,
                   GridColours colours) {
    // Columns W down to 0: the visible square and one invisible column beyond.
    canvas.Sc(kBoardBackground);
    for (int c = areaWidth; c >= 0; --c) {
        canvas.Line(c, 0, c, areaHeight);
    }
    // The last lines come last, so the bottom and right borders keep their own
    // colour where they cross the others.
    for (int g = 0; g <= tableSize; ++g) {
        canvas.Sc(g == tableSize ? colours.lastLine : colours.grid);
        canvas.Line(1, Canvas::kCellSize * g, areaWidth, Canvas::kCellSize * g);
        canvas.Line(Canvas::kCellSize * g, 1, Canvas::kCellSize * g, areaHeight);
    }
}

}  // namespace render
