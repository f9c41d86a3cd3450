// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/table_drawing.h"

#include "match/game.h"
#include "match/moves.h"

namespace match {

namespace {

// Draws the table in two separate passes: the bare grid with its caption, and the balls and holes
// of the board on top. drawTable runs one pass per call, and each presents the board itself. A
// whole position on a fresh table therefore takes a Bare call first, then a Position call.
constexpr TableStyle kCaptionedStyles[] = {TableStyle::Default, TableStyle::Holed,
                                           TableStyle::Mystic};

void drawBareTable(Game& game) {
    render::drawBareTable(game.canvas, game.boardAreaWidth, game.boardAreaHeight,
                          game.settings.tableSize, gridColours(game.settings.tableStyle));
    game.display.presentBoard();
    // Each caption is placed anew, with the flag true only for the current style. TableStyle::None
    // matches no entry, so no caption is flagged.
    for (TableStyle style : kCaptionedStyles) {
        game.display.placeStyleCaption(
            style, styleCaptionPlace(style, game.boardAreaWidth, game.boardAreaHeight),
            game.settings.tableStyle == style);
    }
}

void drawPosition(Game& game) {
    const int n = game.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            switch (game.board.at(x, y)) {
                case Cell::Green:
                    placeGreen(game, x, y);
                    break;
                case Cell::Red:
                    placeRed(game, x, y);
                    break;
                case Cell::Blocked:
                    // Draws the plain hole only; the speckles come from drawHoles in
                    // table_styles.cpp.
                    game.canvas.drawHole(x, y);
                    break;
                // Nothing is erased here, so whatever the canvas already shows in an empty cell
                // stays.
                case Cell::Empty:
                    break;
            }
        }
    }
    game.display.presentBoard();
}

}  // namespace

render::GridColours gridColours(TableStyle style) {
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

// The height gives the first value and the width the second. For a 481 x 481 area, Holed yields
// 481 / 2 - 25 = 215, the division dropping the half, and 481 + 10 = 491.
LabelPlace styleCaptionPlace(TableStyle style, int boardAreaWidth, int boardAreaHeight) {
    int offset = -35;
    if (style == TableStyle::Holed) {
        offset = -25;
    } else if (style == TableStyle::Mystic) {
        offset = -30;
    }
    return {boardAreaHeight / 2 + offset, boardAreaWidth + 10};
}

void drawTable(Game& game, TableDrawing drawing) {
    if (drawing == TableDrawing::Bare) {
        drawBareTable(game);
    } else {
        drawPosition(game);
    }
}

}  // namespace match
