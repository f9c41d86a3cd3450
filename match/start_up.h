// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/settings.h"

namespace match {

struct Game;

// The program's start, once, before the first event: a fresh seed, the
// stored settings become the game's (a game against the computer always
// plays on the 7 x 7 table) and the more-options panel's boxes start ticked
// as they say, the board area is fitted and the empty table drawn. The help
// screen's colour play then takes a seed of its own, as it always has.
// mediaMissing: a media file was missing, so the run has no sound or music.
void startUp(Game& game, const Settings& stored, bool mediaMissing);

// What quitting stores: the settings, with the varied colours, the animation
// and the marked red balls as their boxes are ticked, applied or not.
Settings settingsToStore(const Game& game);

}  // namespace match
