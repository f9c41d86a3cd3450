// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arrangement.h"

namespace media {

// The match music: D minor, 64 beats a minute, sixteen bars of 4/4 (60 s). Dark detuned pads,
// a plain bass, a soft plucked arpeggio with echoes and, after four bars, a sung lead. The last
// bar is the dominant, so the loop falls back into its first chord.
Arrangement composeMatchMusic();

// The options-panel music: G major, a lilting 3/4 at 96 beats a minute, thirty-two bars (60 s).
// A music-box arpeggio and a plucked tune over a light pad.
Arrangement composeOptionsMusic();

}  // namespace media
