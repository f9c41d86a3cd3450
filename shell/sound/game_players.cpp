// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/game_players.h"

#include "shell/sound/effect_output.h"
#include "shell/sound/music_player.h"
#include "shell/sound/sound_effect.h"

namespace shell {

PlayerFactory gamePlayers() {
    // All effects share one output, so that a new effect cuts the one playing.
    auto output = std::make_shared<std::shared_ptr<EffectOutput>>();
    return {[](const QString& ownFile) -> std::unique_ptr<Player> {
                return std::make_unique<MusicPlayer>(ownFile);
            },
            [output](const QString& file) -> std::unique_ptr<EffectPlayer> {
                if (!*output) {
                    *output = std::make_shared<EffectOutput>();
                }
                return std::make_unique<SoundEffect>(file, *output);
            }};
}

}  // namespace shell
