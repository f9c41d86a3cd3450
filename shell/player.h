// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace shell {

// What the sound board asks of a media player. It holds at most one open
// file and a position in it; stop keeps the position. The game's players are
// MediaPlayer; tests put recording fakes in their place.
class Player {
public:
    virtual ~Player() = default;

    // Closes the file held (a sound still playing is cut off) and opens this
    // one at its beginning.
    virtual void open(const QString& path) = 0;
    // Plays from the position, at once returning; from the beginning when the
    // position is at the end. A music player holding no file opens its own.
    virtual void play() = 0;
    // Stops where it is; does nothing while no file is open.
    virtual void stop() = 0;
    // Stops, closes and ends the player for good: later calls do nothing.
    virtual void release() = 0;

    // Called when a play has run to the end of its file (not after a stop,
    // a new open or a release), on the user-interface thread.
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

// Makes a player; ownFile is the music a music player opens by itself, empty
// for the effects player.
using PlayerFactory = std::function<std::unique_ptr<Player>(const QString& ownFile)>;

}  // namespace shell
