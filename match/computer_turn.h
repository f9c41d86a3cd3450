// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// Asks the computer for red's move, which the next tick chooses: against the
// computer red's turn is always the computer's, and it never waits for a
// click.
void requestComputerMove(Game& game);

// A green that cannot move passes its turn to the computer; then, when a
// computer move is requested, choose it and set
// it under way: the marker starts on the source cell, and a jump's ball
// leaves its source at once. "Hard" chooses through the game's thinker: the
// first request starts its search and the ticks that follow look whether
// the answer is in; until then the move stays requested. No new move is chosen while one is under
// way or while the stage is disabled (a dialog is up), so that no move is ever replaced and
// the computer never plays behind a dialog. With no move at all the request is dropped.
void startRequestedComputerMove(Game& game);

// While green's answer to the computer's last move is awaited, the marker
// frame stands around that move's target: drawn again when a pause or a
// restart has drawn the table afresh.
void frameComputersLastMove(Game& game);

// One step of the marker frame towards the target, 0.2
// of a cell per tick towards smaller columns and rows and 0.15 towards larger
// ones, and on arrival the move itself: the red ball placed, the green
// neighbours converted. When green cannot move the computer keeps the turn
// and asks for its next move; otherwise green picks next. A target that green
// filled while the move was halted, or a copy whose source ball was wiped,
// gives the move up: a jumping ball goes back to its source, and the
// computer chooses again.
void advanceComputerMove(Game& game);

// Whether the computer has something to do at a tick: a move requested (its
// choice, or "Hard"'s answer to wait for), its search out, or its marker
// travelling; also a red turn of a match in play, so that a computer's turn
// never waits for a click, however it was handed over.
bool computerHasWork(const Game& game);

}  // namespace match
