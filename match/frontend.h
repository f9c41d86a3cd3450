// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "match/cell.h"
#include "match/match_state.h"
#include "match/settings.h"

namespace match {
struct MoveReport;
}

namespace match {

// Where a style caption goes, in main-window pixels.
struct LabelPlace {
    int left = 0;
    int top = 0;
    constexpr bool operator==(const LabelPlace&) const = default;
};

// What the rules show on the screen besides the visible states they read
// back (those live in Screen). The shell implements it with widgets; tests
// record the calls.
class Display {
public:
    virtual ~Display() = default;

    // Copy the board picture onto the board area.
    virtual void presentBoard() = 0;

    // Move the caption picture of one table style and show or hide it.
    virtual void placeStyleCaption(TableStyle style, LabelPlace place, bool shown) = 0;

    // The points of each colour, as at least two digits.
    virtual void showPoints(const std::string& green, const std::string& red) = 0;

    // The match clock's minutes and seconds, the minutes standing at the given
    // left edge of the status panel.
    virtual void showClock(const std::string& minutes, const std::string& seconds,
                           int minutesLeft) = 0;

    // The notice that a colour cannot move.
    virtual void showStopNotice(Cell colour, bool shown) = 0;

    // The game-over dialog with its result picture.
    virtual void showGameOver(MatchResult result) = 0;

    // A move was carried out, once for each move as it lands.
    virtual void reportMove(const MoveReport& move) = 0;
};

// The sound effects. The values are the effect numbers of the sound board;
// numbers 2 and 3 exist as files but no occasion plays them.
enum class Effect : std::uint8_t {
    Click = 1,   // buttons, and a reset while a match runs
    Pause = 4,   // the pause dialog opens
    Winner = 5,  // a two-player match has a winner
    Stop = 6,    // a colour is stopped; a draw
};

// What the rules play. The rules decide whether sound and music are on; the
// shell only plays.
class Audio {
public:
    virtual ~Audio() = default;

    // Makes ready ahead what the first effect, or the first music, needs
    // beyond its file, so that it is heard at once rather than after the
    // sound server has been reached. Once is enough; again does nothing.
    virtual void prepareEffects() = 0;
    virtual void prepareMusic() = 0;

    // Cuts off the effect playing, if any, and plays this one.
    virtual void playEffect(Effect effect) = 0;

    // The match music from its beginning.
    virtual void restartMatchMusic() = 0;

    // The match music from where it stopped (from its beginning if it never
    // played).
    virtual void playMatchMusic() = 0;

    // Stops the match music where it is.
    virtual void stopMatchMusic() = 0;

    // The options music from where it stopped, and stopping it there.
    virtual void playOptionsMusic() = 0;
    virtual void stopOptionsMusic() = 0;

    // Ends every voice (the music's and the effects') for good: nothing plays afterwards.
    virtual void releaseVoices() = 0;
};

}  // namespace match
