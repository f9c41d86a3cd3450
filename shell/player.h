#pragma once

#include <QString>
#include <functional>
#include <memory>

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
};

// Makes a player; ownFile is the music a music player opens by itself, empty
// for the effects player.
using PlayerFactory = std::function<std::unique_ptr<Player>(const QString& ownFile)>;

}  // namespace shell
