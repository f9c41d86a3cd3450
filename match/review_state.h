// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "match/candidate_move.h"
#include "match/match_record.h"
#include "match/match_replay.h"
#include "match/move_rating.h"

namespace match {

// Trying a move again at a mistake or a blunder: the table stands at the
// position before it, and the player chooses again.
struct TryAgain {
    enum class Verdict {
        None,       // no try judged yet
        AsGood,     // the last try is as good as the best (within the "good" band)
        NotAsGood,  // it is not; the player may try once more
        BestShown,  // a second try was not as good either: the best move is shown
    };

    bool active = false;
    std::size_t move = 0;                // the move tried again, counted from 1
    std::optional<CellName> picked;      // the ball picked for the next try
    std::optional<CandidateMove> tried;  // the last try, played on the table
    bool judging = false;                // its loss is being worked out
    int judged = 0;                      // tries judged so far
    MoveRating triedRating;              // the last judged try's
    Verdict verdict = Verdict::None;
};

// A match under review: the record played again, what the analysis has
// found of each move so far, and where the player stands in it.
struct Review {
    MatchRecord record;
    ReplayedMatch match;
    std::vector<std::optional<MoveRating>> ratings;  // by move, 0 for move 1
    std::size_t current = 0;                         // 0: the opening; k: the table after move k
    TryAgain tryAgain;
};

}  // namespace match
