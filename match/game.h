#pragma once

#include <cassert>
#include <memory>
#include <utility>

#include "match/background_thinker.h"

#include "match/board.h"
#include "match/frontend.h"
#include "match/match_state.h"
#include "match/options.h"
#include "match/random.h"
#include "match/screen.h"
#include "match/settings.h"
#include "render/canvas.h"

namespace match {

// Everything one running game shares: the board, the settings, the match
// state, the visible states of the screen, the board picture and the random
// generator, with the shell's outlets. The shell creates one and passes it
// by reference; a test makes as many as it likes. There are no globals.
struct Game {
    Game(Display& display, Audio& audio, SeedSource seeds)
        : random(std::move(seeds)), display(display), audio(audio) {}

    Board board;
    Settings settings;
    MatchState state;
    Screen screen;
    PanelChoices panels;
    render::Canvas canvas;
    Random random;
    // The "Hard" computer's search; tests put in one that answers at once.
    std::unique_ptr<Thinker> thinker = std::make_unique<BackgroundThinker>();

    // A media file was missing at start-up: no sound or music for the run.
    bool mediaMissing = false;

    // The board area: laid out at the picture's size, fitted to the table at
    // start-up and when the options are accepted.
    int boardAreaWidth = render::Canvas::kWidth;
    int boardAreaHeight = render::Canvas::kHeight;

    Display& display;
    Audio& audio;
};

// Gives the board area the side 80 x tableSize + 1, height first as the
// layout does.
void fitBoardArea(Game& game);

// resetForNewMatch: reset the board and the match state for a new match on an empty
// table. Draws the empty table first when tableDirty is set.
void resetForNewMatch(Game& game);

// Every verb of the rules ends with this: in debug builds a broken ring or an
// unknown cell code stops the program where it happened.
inline void assertConsistent([[maybe_unused]] const Game& game) {
    assert(game.board.isConsistent(game.settings.tableSize));
}

}  // namespace match
