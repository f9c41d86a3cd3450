// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/game_voices.h"

#include "shell/sound/effect_output.h"
#include "shell/sound/gapless_music.h"
#include "shell/sound/sound_effect.h"

namespace shell {

VoiceFactory gameVoices() {
    // All effects share one output, so that a new effect cuts the one playing.
    auto output = std::make_shared<std::shared_ptr<EffectOutput>>();
    return {[](const QString& ownFile) -> std::unique_ptr<MusicVoice> {
                return std::make_unique<GaplessMusic>(ownFile);
            },
            [output](const QString& file) -> std::unique_ptr<EffectVoice> {
                if (!*output) {
                    *output = std::make_shared<EffectOutput>();
                }
                return std::make_unique<SoundEffect>(file, *output);
            }};
}

}  // namespace shell
