// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "match/cell.h"
#include "match/match_record.h"

namespace match {

struct Game;

// The colour whose move the table waits for: a stopped side's turn passes
// to the other, as the next click would pass it.
Cell colourToMove(const Game& game);

enum class PeerMoveVerdict {
    Played,
    NotTheirTurn,    // the table waits for the other colour, or for no move at all
    Illegal,         // the rules do not allow that move on this table
    Desynchronised,  // allowed, but it leads to another table than the peer's digest
};

// A move that arrived from the other computer for mover, checked by this
// table's rules and against the digest of the position it leads to before
// anything changes, then played as the two clicks on the table would play it,
// so that it is drawn, heard, kept for the record and ends the match the
// same way. Anything but Played leaves the match as it was.
PeerMoveVerdict playPeerMove(Game& game, const RecordedStep& step, std::string_view digest,
                             Cell mover);

}  // namespace match
