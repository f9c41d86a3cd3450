// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/help_motion.h"

namespace match {

struct Game;

// The help screen's verbs. Opening plays the click, starts the slide in and
// disables the stage; closing asks for the slide out; every timer
// event moves the screen (see helpTimerStep), and the event that finds it
// back at the edge gives the stage back.
void openHelpScreen(Game& game);
void closeHelpScreen(Game& game);
HelpStep helpScreenTick(Game& game);

}  // namespace match
