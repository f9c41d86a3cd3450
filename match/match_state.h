#pragma once

#include <cstdint>

namespace match {

// Whose turn it is and how far it has got.
enum class TurnPhase : std::uint8_t {
    GreenToPick = 1,
    GreenPicked = 2,
    RedToPick = 3,
    RedPicked = 4,
    RedMoved = 5,
};

// The result of a finished match, as its picture in the game-over dialog.
enum class MatchResult : std::uint8_t {
    None,       // no match has ended yet
    Draw,       // equal counts
    GreenWins,  // two players
    RedWins,    // two players
    YouWin,     // against the computer, the human won
    YouLost,    // against the computer, the human lost
};

// The per-match variables. Everything starts at zero with the program; the
// reset (Alap) sets the fields it owns, and the rest keep their values across
// matches as the comments say.
struct MatchState {
    bool matchRunning = false;
    bool matchOver = false;
    MatchResult result = MatchResult::None;  // set when the match ends
    TurnPhase turnPhase = TurnPhase::GreenToPick;
    bool selectionActive = false;
    std::uint8_t selX = 0;
    std::uint8_t selY = 0;
    bool greenStopped = false;
    bool redStopped = false;
    bool greenStopLatched = false;  // kept by the reset
    bool redStopLatched = false;    // kept by the reset
    bool redStartsNext = false;     // kept by the reset
    bool boardTouched = false;
    bool computerIdle = false;
    bool computerMoving = false;
    bool timeOut = false;  // kept by the reset
};

}  // namespace match
