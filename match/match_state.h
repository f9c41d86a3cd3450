#pragma once

#include <cstdint>
#include <vector>

namespace match {

// Whose turn it is and how far it has got.
enum class TurnPhase : std::uint8_t {
    GreenToPick = 1,
    GreenPicked = 2,
    RedToPick = 3,
    RedPicked = 4,
    RedMoved = 5,
};

// One red move considered by the computer.
struct CandidateMove {
    std::uint8_t toX = 0;
    std::uint8_t toY = 0;
    std::uint8_t fromX = 0;
    std::uint8_t fromY = 0;
    std::uint8_t gain = 0;  // green balls converted; in the fallback list the move's kind
    std::uint8_t kind = 0;  // 1 copy, 2 jump
};

// The per-match variables. Everything starts at zero with the program; the
// reset (Alap) sets the fields it owns, and the rest keep their values across
// matches as the comments say.
struct MatchState {
    bool matchRunning = false;
    bool matchOver = false;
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
    bool computerClones = false;
    std::vector<CandidateMove> candidateMoves;
    unsigned candidateCount = 0;
    std::uint8_t aiFromX = 0;
    std::uint8_t aiFromY = 0;
    std::uint8_t aiToX = 0;
    std::uint8_t aiToY = 0;
    double mysticTimer = 0.0;
    std::int32_t occupiedCount = 0;  // kept by the reset
    bool timeOut = false;            // kept by the reset
    double markerX = 0.0;            // kept by the reset
    double markerY = 0.0;            // kept by the reset

    // Visible states of the main window that the rules read back; all kept by
    // the reset. At program start green's turn picture shows.
    bool greenIndicatorShown = true;
    bool redIndicatorShown = false;
    bool abortShown = false;
};

}  // namespace match
