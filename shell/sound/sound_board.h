// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound room: decodes and plays the effects and the music.

#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "match/frontend.h"
#include "shell/sound/voice.h"

namespace shell {

// The game's voices: m_matchMusic for the match music, m_optionsMusic for
// the options music and an effect voice for each effect. The rules decide
// whether sound and music are on; the board only plays what it is asked to.
// Once released it asks nothing more of any voice.
class SoundBoard : public match::Audio {
public:
    SoundBoard(QString appDir, VoiceFactory makeVoices);
    ~SoundBoard() override;

    // Loads every effect's file, once start-up has found them all (an
    // effect asked for before then loads them first).
    void loadEffects();

    // What to do when the match music or the options
    // music has run to its end.
    void onMusicEnded(std::function<void()> matchMusic, std::function<void()> optionsMusic);

    // The effects' output stream and each music player's opening and
    // stream.
    void prepareEffects() override;
    void prepareMusic() override;
    void playEffect(match::Effect effect) override;
    void restartMatchMusic() override;
    void playMatchMusic() override;
    void stopMatchMusic() override;
    void playOptionsMusic() override;
    void stopOptionsMusic() override;
    void releaseVoices() override;

private:
    QString m_appDir;
    VoiceFactory m_makeVoices;
    bool m_released = false;
    std::unique_ptr<MusicVoice> m_matchMusic;
    std::unique_ptr<MusicVoice> m_optionsMusic;
    std::map<match::Effect, std::unique_ptr<EffectVoice>> m_effects;
    // The effect played last, which the next one cuts off.
    EffectVoice* m_lastEffect = nullptr;
};

}  // namespace shell
