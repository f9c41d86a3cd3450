// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace match {

struct Game;

// The balls of each colour on the table, and the cells taken.
struct TableCount {
    int green = 0;
    int red = 0;
    int occupied = 0;  // balls and holes
};
TableCount countTable(const Game& game);

// "00", "07", "10", "49": a count as at least two digits.
std::string pointsCaption(int count);

// Counts the balls and shows the points, and nothing else.
void showPoints(Game& game);

// Counts the balls, shows the points and, while the Abort button
// shows and no dialog is up, ends the match when the table is full (holes
// count as full), a colour has no ball left or the clock has run out: the
// game-over dialog shows the result and the stage takes no more input.
// A red ball in the air (a computer jump under way) counts for red in the end
// and the result, though not yet in the points shown.
void updateScore(Game& game);

// The turn picture names the side whose move the table waits for: a
// stopped side's turn is the other's, and against the computer red's while
// its move is asked for or under way. Nothing from an earlier match or an
// earlier stop counts.
void showWhoseTurn(Game& game);

// A colour none of whose balls has an empty cell within
// two steps is stopped, and its notice shows. Each stop is announced with a sound once, until a
// click finds the colour free again.
void updateStoppedSides(Game& game, bool greenCanMove, bool redCanMove);

}  // namespace match
