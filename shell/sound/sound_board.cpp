// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/sound_board.h"

#include <QFileInfo>
#include <utility>

#include "shell/sound/media_files.h"

namespace shell {

// Routes the game's sound requests to two music voices, made here, and to a map of effect voices,
// filled when first needed. Play, stop and prepare requests reach a voice only until releaseVoices
// sets m_released. The music voices are built from m_appDir and m_makeVoices, so those two members
// must stay declared before them.
SoundBoard::SoundBoard(QString appDir, VoiceFactory makeVoices)
    : m_appDir(std::move(appDir)),
      m_makeVoices(std::move(makeVoices)),
      m_matchMusic(m_makeVoices.music(mediaPath(m_appDir, matchMusicFile()))),
      m_optionsMusic(m_makeVoices.music(mediaPath(m_appDir, optionsMusicFile()))) {}

SoundBoard::~SoundBoard() = default;

void SoundBoard::loadEffects() {
    // A filled map is never rebuilt, which keeps m_lastEffect pointing at a living voice. After
    // release no voice is made that would miss its own release.
    if (m_released || !m_effects.empty()) {
        return;
    }
    for (const match::Effect effect : playedEffects()) {
        m_effects[effect] = m_makeVoices.effect(mediaPath(m_appDir, effectFile(effect)));
    }
}

void SoundBoard::onMusicEnded(std::function<void()> matchMusic,
                              std::function<void()> optionsMusic) {
    m_matchMusic->setEndOfPlay(std::move(matchMusic));
    m_optionsMusic->setEndOfPlay(std::move(optionsMusic));
}

void SoundBoard::prepareEffects() {
    if (m_released) {
        return;
    }
    loadEffects();
    for (const auto& [effect, voice] : m_effects) {
        voice->prepare();
    }
}

void SoundBoard::prepareMusic() {
    if (m_released) {
        return;
    }
    m_matchMusic->prepare();
    m_optionsMusic->prepare();
}

void SoundBoard::playEffect(match::Effect effect) {
    if (m_released) {
        return;
    }
    loadEffects();
    // Looked up with find, because operator[] would insert a null voice for an effect that
    // loadEffects did not load.
    const auto found = m_effects.find(effect);
    // A file removed since start-up plays nothing rather than an error.
    if (found == m_effects.end() || !QFileInfo::exists(mediaPath(m_appDir, effectFile(effect)))) {
        return;
    }
    EffectVoice* next = found->second.get();
    // Only a different effect is stopped here: A then B stops A, while A then A goes straight to
    // play, which cuts itself off.
    if (m_lastEffect && m_lastEffect != next) {
        m_lastEffect->stop();
    }
    m_lastEffect = next;
    next->play();
}

void SoundBoard::restartMatchMusic() {
    if (m_released) {
        return;
    }
    // Opening again puts the position at the beginning; play alone would go on from where a stop
    // left it.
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

void SoundBoard::releaseVoices() {
    if (m_released) {
        return;
    }
    // Set before the voices are released, so that a request arriving during a release already
    // returns early.
    m_released = true;
    m_matchMusic->release();
    m_optionsMusic->release();
    for (const auto& [effect, voice] : m_effects) {
        voice->release();
    }
}

}  // namespace shell
