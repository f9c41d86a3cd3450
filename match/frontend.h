#pragma once

#include <string>

#include "match/cell.h"
#include "match/settings.h"

namespace match {

// Where a style caption goes, in main-window pixels.
struct LabelPlace {
    int left = 0;
    int top = 0;
    constexpr bool operator==(const LabelPlace&) const = default;
};

// The result picture of a finished match.
enum class MatchResult {
    Draw,       // equal counts
    GreenWins,  // two players
    RedWins,    // two players
    YouWin,     // against the computer, the human won
    YouLost,    // against the computer, the human lost
};

// What the rules show on the screen. The shell implements it with widgets;
// tests record the calls. The visible states that the rules read back (whose
// turn picture shows, the Abort button, whether the main window is enabled)
// live in the match state instead, and the shell follows them.
class Display {
public:
    virtual ~Display() = default;

    // PresentBoard: copy the board picture onto the board area.
    virtual void presentBoard() = 0;

    // Move the caption picture of one table style and show or hide it.
    virtual void placeStyleCaption(TableStyle style, LabelPlace place, bool shown) = 0;

    // The points of each colour, as at least two digits.
    virtual void showPoints(const std::string& green, const std::string& red) = 0;

    // The notice that a colour cannot move.
    virtual void showStopNotice(Cell colour, bool shown) = 0;

    // The game-over dialog with its result picture.
    virtual void showGameOver(MatchResult result) = 0;
};

// What the rules play.
class Audio {
public:
    virtual ~Audio() = default;

    // Hang: sound effect number 1 ... 6.
    virtual void Hang(int effect) = 0;
};

}  // namespace match
