#pragma once

#include "shell/player.h"

namespace shell {

// The game's own players: MusicPlayer for the music, SoundEffect for each
// effect.
PlayerFactory gamePlayers();

}  // namespace shell
