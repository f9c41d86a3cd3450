// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/sound/voice.h"

namespace shell {

// The game's own voices: GaplessMusic for the music, SoundEffect for each
// effect.
VoiceFactory gameVoices();

}  // namespace shell
