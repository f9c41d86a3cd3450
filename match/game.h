#pragma once

#include <utility>

#include "match/board.h"
#include "match/frontend.h"
#include "match/match_state.h"
#include "match/random.h"
#include "match/settings.h"
#include "render/canvas.h"

namespace match {

// Everything one running game shares: the board, the settings, the match
// state, the board picture and the random generator, with the shell's outlets.
// The shell creates one and passes it by reference; a test makes as many as it
// likes. There are no globals.
struct Game {
    Game(Display& display, Audio& audio, SeedSource seeds)
        : random(std::move(seeds)), display(display), audio(audio) {}

    Board board;
    Settings settings;
    MatchState state;
    render::Canvas canvas;
    Random random;

    // The board area: laid out at the picture's size, fitted to the table at
    // start-up and when the options are accepted.
    int boxWidth = render::Canvas::kWidth;
    int boxHeight = render::Canvas::kHeight;

    // Whether the main window takes input; dialogs disable it while shown.
    bool mainWindowEnabled = true;

    Display& display;
    Audio& audio;
};

// Gives the board area the side 80 x tableSize + 1, height first as the
// layout does.
void fitBoardArea(Game& game);

// Alap: reset the board and the match state for a new match on an empty
// table. Draws the empty table first when tableDirty is set.
void Alap(Game& game);

}  // namespace match
