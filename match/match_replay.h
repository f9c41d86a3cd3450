// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "match/board.h"
#include "match/candidate_move.h"
#include "match/cell.h"
#include "match/match_record.h"
#include "match/settings.h"

namespace match {

// One move of a recorded match played again on a board of its own.
struct ReplayedMove {
    Board before;  // the table as the mover found it, the wipes since the move before done
    Cell mover = Cell::Green;
    CandidateMove move;
    Board afterMove;  // the table the move left, before any wipe
    Board after;      // and with the wipes that followed it, up to the next move
};

// A record played again from its opening: the table, and every move.
struct ReplayedMatch {
    int tableSize = 7;
    TableStyle tableStyle = TableStyle::Default;
    GameMode redPlayer = GameMode::TwoPlayers;  // who played red
    Board opening;  // the corners' balls, the holes cut and the wipes before the first move
    std::vector<ReplayedMove> moves;

    // The table after move k (1 ... moves.size()), or the opening for 0.
    const Board& tableAfter(std::size_t k) const { return k == 0 ? opening : moves[k - 1].after; }
};

// Why a record could not be played again: the step, counted from 1 in the
// record's list of steps (0 for the headers), and what was wrong.
struct ReplayError {
    std::size_t step = 0;
    std::string reason;

    bool operator==(const ReplayError&) const = default;
};

// Plays a record's steps again from the opening its headers describe (the
// size, the style and the holes). Who moved is read from the ball on the
// move's own cell, since the record does not say who began and a stopped
// side passes without a line. A step that the rules would not allow (no
// ball of a side there, a target that is not empty or out of reach, a cell
// beyond the table) is an error.
std::variant<ReplayedMatch, ReplayError> replayRecord(const MatchRecord& record);

// The move of the ball on from to to on board, as the rules play it: a copy
// or a jump, and the conversion around the target; after and afterMove are
// the same. Nothing when the rules forbid it there (no ball on from, a
// target not empty or out of reach, a cell beyond the table).
std::optional<ReplayedMove> replayMove(const Board& board, CellName from, CellName to,
                                       int tableSize);

// The balls of each colour on the first tableSize columns and rows.
struct BallCounts {
    int green = 0;
    int red = 0;
};
BallCounts countBalls(const Board& board, int tableSize);

}  // namespace match
