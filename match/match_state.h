// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
// reset (resetForNewMatch) sets the fields it owns, and the rest keep their values across
// matches as the comments say.
struct MatchState {
    bool matchRunning = false;
    bool matchOver = false;
    MatchResult result = MatchResult::None;  // set when the match ends
    TurnPhase turnPhase = TurnPhase::GreenToPick;
    bool ballPicked = false;
    std::uint8_t pickedX = 0;
    std::uint8_t pickedY = 0;
    bool greenStopped = false;
    bool redStopped = false;
    bool greenStopLatched = false;
    bool redStopLatched = false;
    bool redStartsNext = false;  // kept by the reset
    bool boardTouched = false;
    double mysticTimer = 0.0;       // the Mystic table's accumulator
    bool computerIdle = false;      // set: no computer move is requested
    bool computerMoving = false;    // a computer move is under way
    bool computerThinking = false;  // "Hard" is searching for the move requested
    // The computer's move under way: from, to, and whether it is a copy.
    std::uint8_t computerFromX = 0;
    std::uint8_t computerFromY = 0;
    std::uint8_t computerToX = 0;
    std::uint8_t computerToY = 0;
    bool computerClones = false;
    // Where the computer's marker frame stands, in cells; kept by the reset.
    double markerX = 0.0;
    double markerY = 0.0;
    // The match clock: minutes and seconds left, and whether it ran out
    // (kept by the reset; Start clears it).
    std::uint8_t clockMinutes = 0;
    double clockSeconds = 0.0;
    bool timeOut = false;

    // Red's move is the computer's to make: asked for, being thought about,
    // or under way. Never so with two players.
    bool computersTurn() const { return !computerIdle || computerMoving || computerThinking; }

    // A computer jump under way has taken its ball off the source already;
    // until it lands that ball is still red's.
    bool redBallInFlight() const { return computerMoving && !computerClones; }

    bool operator==(const MatchState&) const = default;
};

}  // namespace match
