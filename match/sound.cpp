// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/sound.h"

#include "match/game.h"

namespace match {

// Passes sound requests on to game.audio only when the matching setting is on and no media file
// was missing. The two handlers for music that ran out test the options panel in opposite ways, so
// whichever piece ends, only the one that fits the panel's present state starts again.
bool soundOn(const Game& game) {
    return game.settings.sound && !game.mediaMissing;
}

bool musicOn(const Game& game) {
    return game.settings.music && !game.mediaMissing;
}

void prepareSound(Game& game) {
    if (soundOn(game)) {
        game.audio.prepareEffects();
    }
    if (musicOn(game)) {
        game.audio.prepareMusic();
    }
}

void playEffect(Game& game, Effect effect) {
    if (soundOn(game)) {
        game.audio.playEffect(effect);
    }
}

void startMatchMusic(Game& game) {
    if (musicOn(game)) {
        game.audio.restartMatchMusic();
    }
}

void matchMusicEnded(Game& game) {
    if (musicOn(game) && !game.screen.optionsPanelOpen) {
        game.audio.playMatchMusic();
    }
}

void optionsMusicEnded(Game& game) {
    if (musicOn(game) && game.screen.optionsPanelOpen) {
        game.audio.playOptionsMusic();
    }
}

void releaseSoundForQuit(Game& game) {
    if (musicOn(game)) {
        game.audio.stopMatchMusic();
    }
    // Outside the music check, because effects may still be sounding while music is off.
    game.audio.releaseVoices();
}

}  // namespace match
