// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/turn_controller.h"

#include <cstdlib>

#include "match/computer_turn.h"
#include "match/game.h"
#include "match/hint.h"
#include "match/move_report.h"
#include "match/moves.h"
#include "match/nearest.h"
#include "match/peer_moves.h"
#include "match/scoring.h"
#include "match/take_back.h"
#include "render/cell_frame.h"

namespace match {

namespace {

using render::FrameShade;

TurnPhase raised(TurnPhase phase) {
    return static_cast<TurnPhase>(static_cast<int>(phase) + 1);
}

TurnPhase lowered(TurnPhase phase) {
    return static_cast<TurnPhase>(static_cast<int>(phase) - 1);
}

// Takes the pick back when (x, y) is the picked cell; reports whether it did.
//
// Every unpick returns the mover to picking. (Lowering the phase by the turn
// picture instead, which can be stale after a pause or a stop, or lowering
// red's turn against the computer, could leave GreenPicked with nothing
// picked: a match no click can go on with.)
bool unpick(Game& game, int x, int y) {
    MatchState& s = game.state;
    if (!s.ballPicked || x != s.pickedX || y != s.pickedY) {
        return false;
    }
    const TurnPhase phase = s.turnPhase;
    const bool twoPlayers = game.settings.gameMode == GameMode::TwoPlayers;
    if (phase == TurnPhase::GreenPicked || (twoPlayers && phase == TurnPhase::RedPicked)) {
        s.turnPhase = lowered(phase);
    }
    s.ballPicked = false;
    render::drawCellFrame(game.canvas, x, y, FrameShade::Erase);
    game.display.presentBoard();
    return true;
}

// Takes back a pick whose ball is no longer there (the Mystic table wiped
// it): no move can start from an empty cell. Reports whether it did.
bool dropVanishedPick(Game& game) {
    MatchState& s = game.state;
    const bool picked =
        s.turnPhase == TurnPhase::GreenPicked ||
        (game.settings.gameMode == GameMode::TwoPlayers && s.turnPhase == TurnPhase::RedPicked);
    if (!s.ballPicked || !picked) {
        return false;
    }
    const Cell mover = s.turnPhase == TurnPhase::GreenPicked ? Cell::Green : Cell::Red;
    if (game.board.at(s.pickedX, s.pickedY) == mover) {
        return false;
    }
    s.turnPhase = lowered(s.turnPhase);
    s.ballPicked = false;
    render::drawCellFrame(game.canvas, s.pickedX, s.pickedY, FrameShade::Erase);
    game.display.presentBoard();
    return true;
}

// The second click of a move: a copy to an empty neighbour of the picked
// ball, or a jump to an empty cell two steps away, then the conversion.
// Reports whether a move was made.
bool move(Game& game, int x, int y) {
    MatchState& s = game.state;
    const bool twoPlayers = game.settings.gameMode == GameMode::TwoPlayers;
    if (!s.ballPicked || !(s.turnPhase == TurnPhase::GreenPicked ||
                           (twoPlayers && s.turnPhase == TurnPhase::RedPicked))) {
        return false;
    }
    const bool green = s.turnPhase == TurnPhase::GreenPicked;
    const auto arrive = [&] {
        if (green) {
            placeGreen(game, x, y);
        } else {
            placeRed(game, x, y);
        }
        s.turnPhase = raised(s.turnPhase);
        render::drawCellFrame(game.canvas, s.pickedX, s.pickedY, FrameShade::Erase);
    };
    // The cell a computer jump under way took off from waits for that ball,
    // which goes back there should its landing place be taken meanwhile.
    const bool open = game.board.cellAt(x, y) == Cell::Empty &&
                      !(s.redBallInFlight() && x == s.computerFromX && y == s.computerFromY);
    const int dx = std::abs(x - s.pickedX);
    const int dy = std::abs(y - s.pickedY);
    if (dx < 2 && dy < 2 && open) {
        arrive();
    }
    if (moveReach(s.pickedX, s.pickedY, x, y) == MoveKind::Jump && open) {
        game.board.set(s.pickedX, s.pickedY, Cell::Empty);
        arrive();
        game.canvas.eraseCell(s.pickedX, s.pickedY);
    }
    const bool moved = s.turnPhase == TurnPhase::RedToPick || s.turnPhase == TurnPhase::RedMoved;
    if (moved) {
        game.history.note({RecordedStep::Kind::Move, {s.pickedX, s.pickedY}, {x, y}});
        // The move has used its pick up: the next click on the source picks
        // it again rather than taking back a pick that no longer shows.
        s.ballPicked = false;
    }
    if (moved) {
        const Cell mover = s.turnPhase == TurnPhase::RedToPick ? Cell::Green : Cell::Red;
        reportMove(game, mover, {s.pickedX, s.pickedY}, {x, y}, convertAround(game, mover, x, y));
    }
    game.display.presentBoard();
    return moved;
}

// The first click of a move: a ball of the colour whose turn it is.
void pick(Game& game, int x, int y) {
    MatchState& s = game.state;
    const Cell c = game.board.at(x, y);
    const bool pickable = (c == Cell::Green && s.turnPhase == TurnPhase::GreenToPick) ||
                          (c == Cell::Red && s.turnPhase == TurnPhase::RedToPick);
    if (!pickable || !s.matchRunning || s.matchOver) {
        return;
    }
    if (s.turnPhase < TurnPhase::RedToPick) {
        s.turnPhase = raised(s.turnPhase);
    }
    if (game.settings.gameMode == GameMode::TwoPlayers && s.turnPhase == TurnPhase::RedToPick) {
        s.turnPhase = TurnPhase::RedPicked;
    }
    s.ballPicked = true;
    s.pickedX = static_cast<std::uint8_t>(x);
    s.pickedY = static_cast<std::uint8_t>(y);
    render::drawCellFrame(
        game.canvas, x, y,
        s.turnPhase == TurnPhase::GreenPicked ? FrameShade::Green : FrameShade::Red);
    game.display.presentBoard();
}

// The tick sees a side stopped; a move that gives it room again ends the
// stop at once, or the next click, before the tick, would still pass the
// stopped side's turn over and let the mover move twice.
void clearStopsTheMoveEnded(Game& game) {
    MatchState& s = game.state;
    const int size = game.settings.tableSize;
    s.greenStopped = s.greenStopped && !game.board.canMove(Cell::Green, size);
    s.redStopped = s.redStopped && !game.board.canMove(Cell::Red, size);
}

}  // namespace

void boardClicked(Game& game, int pixelX, int pixelY) {
    MatchState& s = game.state;
    const int x = pixelX / render::Canvas::kCellSize + 1;
    const int y = pixelY / render::Canvas::kCellSize + 1;
    const bool computerPlays = againstComputer(game.settings.gameMode);
    // The peer's balls move only by its messages (playPeerMove).
    if (game.peerColour != Cell::Empty && colourToMove(game) == game.peerColour) {
        return;
    }

    s.boardTouched = true;
    dismissHint(game);
    bool moved = false;
    // While the computer's move is asked for, thought about or under way the
    // board takes no clicks (green would move twice), unless red is stopped
    // and its move cannot go on anyway.
    if (!(s.computersTurn() && !s.redStopped)) {
        if (!computerPlays && s.turnPhase == TurnPhase::RedMoved) {
            s.turnPhase = TurnPhase::GreenToPick;
        }
        // The computer's marker frame stays around its last target until the
        // human's next accepted click.
        if (computerPlays && !s.computerMoving) {
            render::drawCellFrame(game.canvas, nearest(s.markerX), nearest(s.markerY),
                                  FrameShade::Erase);
        }
        if (!s.redStopped) {
            s.redStopLatched = false;
        }
        if (!s.greenStopped) {
            s.greenStopLatched = false;
        }
        const bool unpicked = unpick(game, x, y);
        // A stopped side's turn passes to the other.
        if (s.greenStopped && s.turnPhase < TurnPhase::GreenPicked) {
            s.turnPhase = TurnPhase::RedToPick;
        }
        if (s.redStopped && s.turnPhase > TurnPhase::GreenPicked) {
            s.turnPhase = TurnPhase::GreenToPick;
        }
        if (!unpicked && !dropVanishedPick(game)) {
            moved = move(game, x, y);
            if (moved) {
                clearStopsTheMoveEnded(game);
            }
            pick(game, x, y);
        }
    }
    // Against the computer red's turn is always the computer's. A move of its
    // already under way answers for it: asking for another would replace it.
    if (computerPlays && s.turnPhase == TurnPhase::RedToPick && !s.computerMoving) {
        requestComputerMove(game);
    }
    if (moved) {
        recordStep(game, Step::PlayerMove);
    }
    showWhoseTurn(game);
    assertConsistent(game);
}

void pauseTurnPhase(Game& game) {
    TurnPhase& phase = game.state.turnPhase;
    phase = (phase == TurnPhase::RedToPick || phase == TurnPhase::RedPicked)
                ? TurnPhase::RedToPick
                : TurnPhase::GreenToPick;
}

}  // namespace match
