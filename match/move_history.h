// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "match/board.h"
#include "match/match_record.h"
#include "match/match_state.h"

namespace match {

// What brought a position about.
enum class Step : std::uint8_t {
    Opening,       // the balls placed (and the holes cut) at Start
    PlayerMove,    // a move made on the board by a human, green or red
    ComputerMove,  // the computer's answer, landed
    Wipe,          // the Mystic table emptied a cell
};

// A position of the match as play left it, with what the screen showed of
// whose turn it was: enough to put the match back there.
struct PlayedPosition {
    Step madeBy = Step::Opening;
    Board board;
    TurnPhase turnPhase = TurnPhase::GreenToPick;  // never a picked phase
    bool computerToMove = false;                   // red's move is requested from the computer
    bool greenStopLatched = false;
    bool redStopLatched = false;
    bool greenIndicatorShown = false;
    bool redIndicatorShown = false;
    // What was played since the position before: one move, or a wipe, or
    // during the computer's turn its move with the wipes that came first.
    std::vector<RecordedStep> steps;

    bool operator==(const PlayedPosition&) const = default;
};

// The positions of one match in the order they were played, and which of
// them the match stands at. Going back stops at the position before the last
// move or wipe, passing over the computer's answers, so that against the
// computer green gets its own turn back; going forward plays the step again
// with the computer's answers that followed it.
class MoveHistory {
public:
    // A new match: its opening is all there is.
    void begin(const PlayedPosition& opening);

    // A move or a wipe was played; the next position recorded takes it.
    void note(const RecordedStep& step);

    // A step was played: it follows the current position, and whatever
    // could have been replayed from there is gone. It takes along what was
    // noted since the current position.
    void record(PlayedPosition position);

    // The position to go back to, now the current one; nothing before the
    // first move or wipe.
    std::optional<PlayedPosition> stepBack();

    // The position to go forward to, now the current one; nothing when no
    // step was taken back.
    std::optional<PlayedPosition> stepForward();

    // Every step from the opening to the current position, then those noted
    // since: the match as its record tells it.
    std::vector<RecordedStep> playedSteps() const;

    // The positions and which of them the match stands at, for keeping a
    // match over a restart.
    const std::vector<PlayedPosition>& positions() const { return m_positions; }
    std::size_t current() const { return m_current; }
    const std::vector<RecordedStep>& noted() const { return m_noted; }

    // Puts a kept match's history back; false, changing nothing, when the
    // current position is not one of the positions.
    bool restore(std::vector<PlayedPosition> positions, std::size_t current,
                 std::vector<RecordedStep> noted);

private:
    std::vector<PlayedPosition> m_positions;
    std::size_t m_current = 0;
    std::vector<RecordedStep> m_noted;
};

}  // namespace match
