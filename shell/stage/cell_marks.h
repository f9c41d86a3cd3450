// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

class QPainter;

namespace match {
struct Game;
}

namespace shell {

// What a mark over a cell of the table says, and so how it looks.
enum class MarkShade {
    KeyboardCursor,  // the cell that Space or Enter would click
    Hint,            // the ball and the target of the hinted move
    BetterMove,      // in a review, the move better than the one framed in its mover's colour
    RedMoveMark,     // in a review with red marked, red's move frame broken by dark dashes
};

// A frame the shell draws over the board picture, never into it: the picture
// stays exactly what the rules draw, and a player who never uses the keys
// sees it alone.
struct CellMark {
    int x;  // the cell, both counted from 1
    int y;
    MarkShade shade;
    bool operator==(const CellMark&) const = default;
};

using CellMarks = std::vector<CellMark>;

// The marks that the game's state calls for now.
CellMarks cellMarks(const match::Game& game);

// Paints the marks in the board picture's own pixels: each shade at insets of
// its own inside the grid lines. The cursor keeps clear of the selection
// frames (insets 1 to 4), so that a picked ball's frame still shows under it;
// a hint, there only until the next click or key, takes their place. Lines are
// one picture pixel wide and filled, not stroked, so that at any scale they
// cover exactly the screen pixels of the picture's pixels.
void paintCellMarks(QPainter& painter, const CellMarks& marks);

}  // namespace shell
