// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "music_render.h"

#include <algorithm>

#include "effects.h"

namespace media {

Audio renderLoop(const Arrangement& arrangement, double peakDb) {
    const std::size_t frames = secondsToFrames(arrangement.loopSeconds);
    Audio mix(2, frames);
    Audio echoBus(2, frames);
    Audio reverbBus(2, frames);

    Rng rng(arrangement.seed);
    Audio dry(2, frames);  // reused for every part: these buffers are large
    for (const Part& part : arrangement.parts) {
        for (auto& channel : dry.channels)
            std::fill(channel.begin(), channel.end(), 0.0f);
        for (const Note& note : part.notes) {
            renderNote(part.instrument, note, part.brightness, Target{dry, true}, rng);
        }
        mixInto(mix, dry, part.gain);
        if (part.echoSend > 0.0)
            mixInto(echoBus, dry, part.echoSend);
        if (part.reverbSend > 0.0)
            mixInto(reverbBus, dry, part.reverbSend);
    }

    PingPongDelay delay(arrangement.echoSeconds, arrangement.echoFeedback, 3000.0);
    const Audio echoes = processLooped(delay, echoBus);
    mixInto(mix, echoes, 1.0);
    // Echoes get the same room as the dry sound, or they would sound pasted on.
    mixInto(reverbBus, echoes, 0.5);

    Reverb reverb(arrangement.reverbDecay, arrangement.reverbDamping);
    mixInto(mix, processLooped(reverb, reverbBus), arrangement.reverbReturn);

    normalizePeak(mix, peakDb);
    return mix;
}

}  // namespace media
