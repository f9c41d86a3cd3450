#include "match/game.h"
#include "render/table.h"

namespace match {

void fitBoardArea(Game& game) {
    const int side = render::Canvas::kCellSize * game.settings.tableSize + 1;
    game.boxHeight = side;
    game.boxWidth = side;
}

void Alap(Game& game) {
    MatchState& s = game.state;
    game.random.reseed();
    if (game.settings.tableDirty) {
        render::TablaKi(game, 0);
        game.settings.tableDirty = false;
    }
    game.board.reset(game.settings.tableSize);
    s.candidateMoves.clear();
    s.computerIdle = true;
    s.computerMoving = false;
    s.candidateCount = 0;
    s.matchOver = false;
    if (s.matchRunning) {
        game.audio.Hang(1);
    }
    s.matchRunning = false;
    s.selectionActive = false;
    s.selX = 1;
    s.selY = 1;
    s.turnPhase = TurnPhase::GreenToPick;
    s.redStopped = false;
    s.greenStopped = false;
    s.boardTouched = false;
    s.mysticTimer = 0.0;
}

}  // namespace match
