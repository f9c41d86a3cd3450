#include "render/table.h"

#include "match/game.h"
#include "match/moves.h"

namespace render {

namespace {

using match::TableStyle;

constexpr TableStyle kCaptionedStyles[] = {TableStyle::Default, TableStyle::Holed,
                                           TableStyle::Mystic};

void drawBareTable(match::Game& game) {
    Canvas& canvas = game.canvas;
    const int w = game.boxWidth;
    const int h = game.boxHeight;
    const int n = game.settings.tableSize;
    const GridColours colours = gridColours(game.settings.tableStyle);

    // Columns W down to 0: the visible square and one invisible column beyond.
    canvas.Sc(kBoardBackground);
    for (int c = w; c >= 0; --c) {
        canvas.Line(c, 0, c, h);
    }
    // The last lines come last, so the bottom and right borders keep their own
    // colour where they cross the others.
    for (int g = 0; g <= n; ++g) {
        canvas.Sc(g == n ? colours.lastLine : colours.grid);
        canvas.Line(1, Canvas::kCellSize * g, w, Canvas::kCellSize * g);
        canvas.Line(Canvas::kCellSize * g, 1, Canvas::kCellSize * g, h);
    }
    game.display.presentBoard();
    for (TableStyle style : kCaptionedStyles) {
        game.display.placeStyleCaption(style, styleCaptionPlace(style, w, h),
                                       game.settings.tableStyle == style);
    }
}

void drawPosition(match::Game& game) {
    const int n = game.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            switch (game.board.at(x, y)) {
                case match::Cell::Green:
                    match::placeGreen(game, x, y);
                    break;
                case match::Cell::Red:
                    match::placeRed(game, x, y);
                    break;
                case match::Cell::Blocked:
                    game.canvas.drawHole(x, y);
                    break;
                case match::Cell::Empty:
                    break;
            }
        }
    }
    game.display.presentBoard();
}

}  // namespace

GridColours gridColours(TableStyle style) {
    switch (style) {
        case TableStyle::Holed:
            return {{65, 65, 130}, {169, 162, 90}};
        case TableStyle::Mystic:
            return {{0, 0, 0}, {69, 62, 230}};
        case TableStyle::None:
        case TableStyle::Default:
            break;
    }
    return {{129, 67, 99}, {161, 161, 161}};
}

match::LabelPlace styleCaptionPlace(TableStyle style, int boxWidth, int boxHeight) {
    int offset = -35;
    if (style == TableStyle::Holed) {
        offset = -25;
    } else if (style == TableStyle::Mystic) {
        offset = -30;
    }
    return {boxHeight / 2 + offset, boxWidth + 10};
}

void TablaKi(match::Game& game, int mode) {
    if (mode == 0) {
        drawBareTable(game);
    } else if (mode == 1) {
        drawPosition(game);
    }
}

}  // namespace render
