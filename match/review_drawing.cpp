// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/review_drawing.h"

#include "match/ball_drawing.h"
#include "match/table_drawing.h"
#include "render/ball.h"
#include "render/table.h"

namespace match {

// Paints a board position in two layers: first the bare grid, then a ball or hole for each
// occupied cell. It reads only its arguments and draws only on the canvas it is given.
void drawReviewTable(render::Canvas& canvas, const Board& board, int tableSize, TableStyle style,
                     const Settings& settings) {
    // The picture is square, so this one length serves as both width and height: the cells' sizes
    // added up, plus one.
    const int side = render::Canvas::kCellSize * tableSize + 1;
    render::drawBareTable(canvas, side, side, tableSize, gridColours(style));
    for (int x = 1; x <= tableSize; ++x) {
        for (int y = 1; y <= tableSize; ++y) {
            switch (board.at(x, y)) {
                case Cell::Green:
                    render::drawBall(canvas, render::BallColour::Green, x, y, 0,
                                     ballMark(settings, render::BallColour::Green));
                    break;
                case Cell::Red:
                    render::drawBall(canvas, render::BallColour::Red, x, y, 0,
                                     ballMark(settings, render::BallColour::Red));
                    break;
                case Cell::Blocked:
                    canvas.drawHole(x, y);
                    break;
                // An empty cell needs no drawing, since the bare grid already shows it.
                case Cell::Empty:
                    break;
            }
        }
    }
}

}  // namespace match
