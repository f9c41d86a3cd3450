// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/frontend.h"

namespace match {

struct Game;

// Sound effects play while the "Sound" box is ticked and every media file was
// there at start-up; music likewise with the "Music" box.
bool soundOn(const Game& game);
bool musicOn(const Game& game);

// What the first sound needs is made ready ahead: the effects' while sound
// is on, the music's while music is on. For when the window's first frame is
// on the screen, and again whenever the player turns sound or music on.
void prepareSound(Game& game);

// Play a sound effect if sound is on.
void playEffect(Game& game, Effect effect);

// The match music from its beginning, if music is on.
void startMatchMusic(Game& game);

// The match music ran to its end; it starts again from the
// beginning while music is on and the options panel is closed.
void matchMusicEnded(Game& game);

// The options music ran to its end; it loops while the options
// panel is open and music is on, and falls silent once the panel closed.
void optionsMusicEnded(Game& game);

// The sound's share of quitting: the match music stops and every voice is
// released, so that nothing plays while the window shrinks away.
void releaseSoundForQuit(Game& game);

}  // namespace match
