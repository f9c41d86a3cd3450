// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// The sequences around the pause and game-over dialogs. The shell shows and
// hides the dialogs; these are the rules' steps, each leaving the screen
// state for the shell to show.

// The stage takes no input while the pause dialog is up,
// and the turn goes back by the pause rule.
void pauseMatch(Game& game);

// The pause dialog became the active window: the pause sound, and the bare
// table, so that the position cannot be studied while paused.
void pauseShown(Game& game);

// "No" on the pause dialog: input again, and the balls, the holes and the
// frame of the computer's last move drawn back.
void resumeMatch(Game& game);

// abandonPausedMatch, "Yes" on the pause dialog: the match is given up, the empty
// table drawn afresh and the start screen back.
void abandonMatch(Game& game);

// The game-over dialog became the active window: a two-player winner gets a
// fanfare and a draw the stop sound; a result against the computer plays
// nothing.
void gameOverShown(Game& game);

// closeGameOverDialog, "Ok" on the game-over dialog: the empty table drawn afresh
// and the start screen back.
void closeGameOver(Game& game);

}  // namespace match
