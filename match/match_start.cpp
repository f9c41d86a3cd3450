#include "match/match_start.h"

#include "match/game.h"
#include "match/moves.h"

namespace match {

void startMatch(Game& game) {
    MatchState& s = game.state;
    const int n = game.settings.tableSize;
    game.audio.Hang(1);
    s.matchRunning = true;
    placeGreen(game, 1, 1);
    placeGreen(game, n, n);
    placeRed(game, 1, n);
    placeRed(game, n, 1);
    game.display.presentBoard();
    s.greenIndicatorShown = !s.redStartsNext;
    s.redIndicatorShown = s.redStartsNext;
    s.turnPhase = s.redStartsNext ? TurnPhase::RedToPick : TurnPhase::GreenToPick;
    game.display.showPoints("02", "02");
    s.abortShown = true;
    s.redStartsNext = !s.redStartsNext;
    // A clock that ran out in the last match must not end this one.
    s.timeOut = false;
}

}  // namespace match
