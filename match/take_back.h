// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/move_history.h"

namespace match {

struct Game;

// The match's history: Start opens it on the opening position, and every
// move on the board, every landed computer move and every Mystic wipe adds
// the position it left.
void beginHistory(Game& game);
void recordStep(Game& game, Step step);

// Puts the match back at a position: the board and the picture of the
// table, whose turn, the stop flags and notices and the points; a computer
// move under way is called off, and one the position asked for is asked
// for again.
void returnToPosition(Game& game, const PlayedPosition& position);

// Takes back the last move: with two players one move, the turn going back
// to whoever made it; against the computer back to green's last turn, the
// computer's answer with green's move, a computer move under way called off
// first. A wipe is taken back like a move. Nothing happens before the first
// move, after the match is over, or while a dialog or the help screen is up.
void takeBackMove(Game& game);

// Plays again what was taken back, one move (with the computer's same
// answer) at a time; nothing once a new move was made.
void replayMove(Game& game);

}  // namespace match
