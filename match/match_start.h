// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace match {

struct Game;

// The start of a match. The click sound, the opening balls in
// the corners, the first mover (the colours take turns from one match to the
// next), the points, Abort in the place of Start, the match clock, the holes
// of the Holed table, and the match music from its beginning.
void startMatch(Game& game);

}  // namespace match
