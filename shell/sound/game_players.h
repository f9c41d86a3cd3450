// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/sound/player.h"

namespace shell {

// The game's own players: MusicPlayer for the music, SoundEffect for each
// effect.
PlayerFactory gamePlayers();

}  // namespace shell
