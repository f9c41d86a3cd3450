// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// One mouse-down on the board area at (pixelX, pixelY), in the board
// picture's pixels from its top left corner, any button.
// Every human move takes two clicks: the first picks one of the mover's balls
// (a frame is drawn around it), the second names an empty cell one step away
// (a copy) or two steps away (a jump); a click on the picked ball takes the
// pick back. Against the computer each human move hands the turn over.
//
// The click never counts points or ends the match: the next frame tick does.
void boardClicked(Game& game, int pixelX, int pixelY);

// The turn when the pause dialog opens: a half-made move is taken back, and
// the side whose turn it was keeps it (GreenPicked and RedMoved become
// GreenToPick, RedPicked becomes RedToPick).
void pauseTurnPhase(Game& game);

}  // namespace match
