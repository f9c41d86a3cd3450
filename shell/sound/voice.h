// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace shell {

// The sound board's voices: what plays one piece of music, or one effect,
// for it. The game's voices are GaplessMusic and SoundEffect; tests put
// recording fakes in their place.

// What the sound board asks of a music voice. It holds at most one open
// file and a position in it; stop keeps the position.
class MusicVoice {
public:
    virtual ~MusicVoice() = default;

    // Makes ready ahead what the first play of its own music needs, so that
    // it is heard at once: the opening of the music and an output stream.
    // Does nothing once a file is open.
    virtual void prepare() = 0;
    // Closes the file held (a sound still playing is cut off) and opens this
    // one at its beginning.
    virtual void open(const QString& path) = 0;
    // Plays from the position, at once returning; from the beginning when the
    // position is at the end. A music voice holding no file opens its own.
    virtual void play() = 0;
    // Stops where it is; does nothing while no file is open.
    virtual void stop() = 0;
    // Stops, closes and ends the voice for good: later calls do nothing.
    virtual void release() = 0;

    // Called when a play has run to the end of its file (not after a stop,
    // a new open or a release), on the user-interface thread, while what came
    // before the end is still being heard: a play() from the report goes on
    // from the beginning without a gap.
    void setEndOfPlay(std::function<void()> report) { m_endOfPlay = std::move(report); }

protected:
    void reportEndOfPlay() const {
        if (m_endOfPlay) {
            m_endOfPlay();
        }
    }

private:
    std::function<void()> m_endOfPlay;
};

// One sound effect, its file loaded once when the voice is made, so that a
// play answers at once.
class EffectVoice {
public:
    virtual ~EffectVoice() = default;

    // Makes ready ahead what a play needs beyond the file (the output
    // stream), so that the first play is heard at once.
    virtual void prepare() = 0;
    // Plays the effect from its beginning, cutting itself off if it plays.
    virtual void play() = 0;
    // Cuts the effect off.
    virtual void stop() = 0;
    // Stops and ends the voice for good: later calls do nothing.
    virtual void release() = 0;
};

// Makes the voices: a music voice for its own music, an effect voice for
// one effect file.
struct VoiceFactory {
    std::function<std::unique_ptr<MusicVoice>(const QString& ownFile)> music;
    std::function<std::unique_ptr<EffectVoice>(const QString& file)> effect;
};

}  // namespace shell
