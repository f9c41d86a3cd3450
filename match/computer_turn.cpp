// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/computer_turn.h"

#include <cstdlib>
#include <vector>

#include "match/computer_choice.h"
#include "match/game.h"
#include "match/move_report.h"
#include "match/moves.h"
#include "match/nearest.h"
#include "match/scoring.h"
#include "match/take_back.h"
#include "render/cell_frame.h"

namespace match {

namespace {

using render::FrameShade;

void drawMarker(Game& game, FrameShade shade) {
    const MatchState& s = game.state;
    render::drawCellFrame(game.canvas, nearest(s.markerX), nearest(s.markerY), shade);
}

// One axis of the marker. Ten additions of 0.15 to a double end just below a
// half from 1 and 2 (2.4999...) and just above it from 3, 4 and 5 (4.5000...),
// so that a +2 travel takes 11 ticks from the low cells and 10 from the
// others: the doubles must be stepped exactly so, never counted in integers.
void stepTowards(double& marker, int target) {
    if (target < nearest(marker)) {
        marker -= 0.2;
    }
    if (target > nearest(marker)) {
        marker += 0.15;
    }
}

void giveUp(Game& game) {
    MatchState& s = game.state;
    if (!s.computerClones && game.board.at(s.computerFromX, s.computerFromY) == Cell::Empty) {
        placeRed(game, s.computerFromX, s.computerFromY);
    }
    drawMarker(game, FrameShade::Erase);
    s.computerIdle = false;
}

void arrive(Game& game) {
    MatchState& s = game.state;
    s.computerMoving = false;
    // The target may have been filled while the move was halted, and the
    // source of a copy wiped by the Mystic table: a ball cannot come from
    // nowhere nor land on another.
    const bool sourceGone =
        s.computerClones && game.board.at(s.computerFromX, s.computerFromY) != Cell::Red;
    if (game.board.at(s.computerToX, s.computerToY) != Cell::Empty || sourceGone) {
        giveUp(game);
        game.display.presentBoard();
        return;
    }
    placeRed(game, s.computerToX, s.computerToY);
    reportMove(game, Cell::Red, {s.computerFromX, s.computerFromY}, {s.computerToX, s.computerToY},
               convertAround(game, Cell::Red, s.computerToX, s.computerToY));
    game.history.note({RecordedStep::Kind::Move,
                       {s.computerFromX, s.computerFromY},
                       {s.computerToX, s.computerToY}});
    // Green's room is looked for on the table this move has left, not on the
    // one before it: a move that walls green in keeps the turn at once.
    if (!game.board.canMove(Cell::Green, game.settings.tableSize) && !s.matchOver) {
        drawMarker(game, FrameShade::Erase);
        requestComputerMove(game);
    } else if (s.turnPhase == TurnPhase::RedToPick) {
        // The human moves next; a chain of computer moves is over.
        s.turnPhase = TurnPhase::GreenToPick;
    }
    showWhoseTurn(game);
    game.display.presentBoard();
    recordStep(game, Step::ComputerMove);
}

// "Hard": starts the search when the move is first requested and reports
// whether its answer is in. An answer about a board that changed meanwhile
// (the Mystic table wiped a cell) is thrown away and the search starts
// again on the board as it is.
bool hardAnswerIn(Game& game, std::optional<CandidateMove>& choice) {
    MatchState& s = game.state;
    if (!s.computerThinking) {
        game.thinker->start(game.board, game.settings.tableSize, Cell::Red);
        s.computerThinking = true;
    }
    std::optional<Answer> answer = game.thinker->answer();
    if (!answer) {
        return false;
    }
    if (answer->position != game.board) {
        game.thinker->start(game.board, game.settings.tableSize, Cell::Red);
        return false;
    }
    s.computerThinking = false;
    choice = answer->move;
    return true;
}

// Green may be left without room by other ways than the computer's move (a
// Mystic wipe takes its last free ball, a match kept by an earlier version
// comes back so): its turn, and a pick it holds, pass to the computer.
void passStoppedGreensTurn(Game& game) {
    MatchState& s = game.state;
    const bool greensTurn =
        s.turnPhase == TurnPhase::GreenToPick || s.turnPhase == TurnPhase::GreenPicked;
    if (!s.greenStopped || s.redStopped || s.computersTurn() || !greensTurn) {
        return;
    }
    if (s.turnPhase == TurnPhase::GreenPicked) {
        render::drawCellFrame(game.canvas, s.pickedX, s.pickedY, FrameShade::Erase);
        s.ballPicked = false;
    }
    drawMarker(game, FrameShade::Erase);
    requestComputerMove(game);
}

}  // namespace

void requestComputerMove(Game& game) {
    game.state.turnPhase = TurnPhase::GreenToPick;
    game.state.computerIdle = false;
}

void startRequestedComputerMove(Game& game) {
    MatchState& s = game.state;
    if (!againstComputer(game.settings.gameMode) || s.matchOver || !game.screen.stageEnabled) {
        return;
    }
    passStoppedGreensTurn(game);
    if (s.computerIdle || s.computerMoving) {
        return;
    }
    std::optional<CandidateMove> choice;
    if (game.settings.gameMode == GameMode::Hard) {
        if (!hardAnswerIn(game, choice)) {
            return;
        }
    } else {
        choice = chooseComputerMove(game.board, game.settings.tableSize, game.settings.gameMode);
    }
    s.computerIdle = true;
    if (!choice) {
        return;
    }
    s.computerFromX = choice->fromX;
    s.computerFromY = choice->fromY;
    s.computerToX = choice->toX;
    s.computerToY = choice->toY;
    s.markerX = choice->fromX;
    s.markerY = choice->fromY;
    s.computerClones = choice->isCopy();
    s.computerMoving = true;
    if (!s.computerClones) {
        game.board.set(s.computerFromX, s.computerFromY, Cell::Empty);
        game.canvas.eraseCell(s.computerFromX, s.computerFromY);
    }
    assertConsistent(game);
}

bool computerHasWork(const Game& game) {
    const MatchState& s = game.state;
    if (!againstComputer(game.settings.gameMode) || s.matchOver) {
        return false;
    }
    const bool redsTurn =
        s.matchRunning && !s.redStopped &&
        (s.turnPhase == TurnPhase::RedToPick || s.turnPhase == TurnPhase::RedPicked);
    // A stopped green's turn passes to the computer at the next tick.
    const bool greenPasses = s.matchRunning && s.greenStopped && !s.redStopped;
    const bool requested = !s.computerIdle || redsTurn || greenPasses;
    return s.computerThinking || (s.computerMoving && !s.redStopped) ||
           (requested && game.screen.stageEnabled);
}

void frameComputersLastMove(Game& game) {
    MatchState& s = game.state;
    const std::vector<PlayedPosition>& positions = game.history.positions();
    if (!againstComputer(game.settings.gameMode) || s.computersTurn() || positions.empty() ||
        !game.history.noted().empty()) {
        return;
    }
    // The computer's answer ends with its move; wipes may come before it.
    const PlayedPosition& current = positions[game.history.current()];
    if (current.madeBy != Step::ComputerMove || current.steps.empty() ||
        current.steps.back().kind != RecordedStep::Kind::Move) {
        return;
    }
    s.markerX = current.steps.back().to.column;
    s.markerY = current.steps.back().to.row;
    drawMarker(game, FrameShade::Red);
    game.display.presentBoard();
}

void advanceComputerMove(Game& game) {
    MatchState& s = game.state;
    drawMarker(game, FrameShade::Erase);
    stepTowards(s.markerX, s.computerToX);
    stepTowards(s.markerY, s.computerToY);
    // The four outlines appear together: the picture is shown once they are
    // all drawn.
    drawMarker(game, FrameShade::Red);
    game.display.presentBoard();
    if (nearest(s.markerX) == s.computerToX && nearest(s.markerY) == s.computerToY) {
        arrive(game);
    }
    assertConsistent(game);
}

}  // namespace match
