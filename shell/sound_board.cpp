// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound_board.h"

#include <QFileInfo>
#include <utility>

#include "shell/media_files.h"

namespace shell {

// Plays the game's sound through three players: one for each piece of music and a single one for
// all effects. Effects therefore open their file at every play, while the music players are handed
// their paths here. Once releasePlayers has set m_released, requests to play or stop return before
// reaching a player.
SoundBoard::SoundBoard(QString appDir, const PlayerFactory& makePlayer)
    : m_appDir(std::move(appDir)),
      m_matchMusic(makePlayer(mediaPath(m_appDir, matchMusicFile()))),
      m_optionsMusic(makePlayer(mediaPath(m_appDir, optionsMusicFile()))),
      m_effects(makePlayer({})) {}

SoundBoard::~SoundBoard() = default;

void SoundBoard::onMusicEnded(std::function<void()> matchMusic,
                              std::function<void()> optionsMusic) {
    m_matchMusic->setEndOfPlay(std::move(matchMusic));
    m_optionsMusic->setEndOfPlay(std::move(optionsMusic));
}

void SoundBoard::playEffect(match::Effect effect) {
    if (m_released) {
        return;
    }
    // A file removed since start-up plays nothing rather than an error.
    const QString path = mediaPath(m_appDir, effectFile(effect));
    if (QFileInfo::exists(path)) {
        m_effects->open(path);
        m_effects->play();
    }
}

void SoundBoard::restartMatchMusic() {
    if (m_released) {
        return;
    }
    // Restarting opens the file again before playing, whereas playMatchMusic calls play alone.
    m_matchMusic->open(mediaPath(m_appDir, matchMusicFile()));
    m_matchMusic->play();
}

void SoundBoard::playMatchMusic() {
    if (m_released) {
        return;
    }
    m_matchMusic->play();
}

void SoundBoard::stopMatchMusic() {
    if (m_released) {
        return;
    }
    m_matchMusic->stop();
}

void SoundBoard::playOptionsMusic() {
    if (m_released) {
        return;
    }
    m_optionsMusic->play();
}

void SoundBoard::stopOptionsMusic() {
    if (m_released) {
        return;
    }
    m_optionsMusic->stop();
}

void SoundBoard::releasePlayers() {
    if (m_released) {
        return;
    }
    // The flag goes up first, so a second call, or one made while a player is being released, does
    // nothing.
    m_released = true;
    // The list borrows raw pointers because a unique_ptr cannot be copied into it; ownership stays
    // with the members.
    for (Player* player : {m_matchMusic.get(), m_optionsMusic.get(), m_effects.get()}) {
        player->release();
    }
}

}  // namespace shell
