#pragma once

namespace match {

struct Game;

// The rules' share of the 44 ms frame tick, after the shell has slid its
// panels: the score and the end of the match, then one walk over the table
// that finds which colours can still move and redraws every ball into the
// picture (without showing it), then the stopped sides. While the main window
// is disabled (a dialog is up) the balls are not redrawn and no stop is
// detected.
void frameTick(Game& game);

}  // namespace match
