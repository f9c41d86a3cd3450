// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arrangement.h"
#include "audio.h"

namespace media {

// Renders an arrangement to stereo audio of exactly loopSeconds that repeats without a seam:
// notes and effect tails that run past the end are folded back onto the start, so the last
// sample leads into the first as smoothly as any two neighbouring samples inside the piece.
// The result is scaled so its peak sits at peakDb (dBFS).
Audio renderLoop(const Arrangement& arrangement, double peakDb);

}  // namespace media
