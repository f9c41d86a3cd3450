// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/peer_moves.h"

#include <optional>

#include "match/game.h"
#include "match/match_replay.h"
#include "match/table_exchange.h"
#include "match/turn_controller.h"

namespace match {

namespace {

// Cells count from 1 and the click lands in the middle of the cell. With cells of 80, column 2 and
// row 3 give x = 80 + 40 = 120 and y = 160 + 40 = 200.
void clickCell(Game& game, CellName cell) {
    constexpr int kCell = render::Canvas::kCellSize;
    boardClicked(game, (cell.column - 1) * kCell + kCell / 2, (cell.row - 1) * kCell + kCell / 2);
}

}  // namespace

Cell colourToMove(const Game& game) {
    const MatchState& s = game.state;
    const bool greenPhase = s.turnPhase == TurnPhase::GreenToPick ||
                            s.turnPhase == TurnPhase::GreenPicked ||
                            s.turnPhase == TurnPhase::RedMoved;
    if (greenPhase) {
        // A stopped side is passed over unless it has a ball picked. After RedMoved it is green's
        // turn, but red's if green is stopped.
        return s.greenStopped && s.turnPhase != TurnPhase::GreenPicked ? Cell::Red : Cell::Green;
    }
    return s.redStopped && s.turnPhase != TurnPhase::RedPicked ? Cell::Green : Cell::Red;
}

PeerMoveVerdict playPeerMove(Game& game, const RecordedStep& step, std::string_view digest,
                             Cell mover) {
    const MatchState& s = game.state;
    // A picked ball means a move is half made, and the two clicks below would then not start from
    // a fresh pick.
    if (!s.matchRunning || s.matchOver || colourToMove(game) != mover ||
        s.turnPhase == TurnPhase::GreenPicked || s.turnPhase == TurnPhase::RedPicked) {
        return PeerMoveVerdict::NotTheirTurn;
    }
    const int n = game.settings.tableSize;
    // The move is tried on a replayed position first, so each refusal comes before the match is
    // touched.
    const std::optional<ReplayedMove> move = replayMove(game.board, step.from, step.to, n);
    if (step.kind != RecordedStep::Kind::Move || !move || move->mover != mover) {
        return PeerMoveVerdict::Illegal;
    }
    if (positionDigest(move->after, n) != digest) {
        return PeerMoveVerdict::Desynchronised;
    }
    // The table's own clicks make the move; the guard that keeps this
    // table's player off the peer's balls stands aside for them.
    const Cell peer = game.peerColour;
    game.peerColour = Cell::Empty;
    // The first click picks the ball and the second places it.
    clickCell(game, step.from);
    clickCell(game, step.to);
    game.peerColour = peer;
    return PeerMoveVerdict::Played;
}

}  // namespace match
