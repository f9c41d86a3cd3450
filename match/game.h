// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "match/board.h"
#include "match/cursor_state.h"
#include "match/frontend.h"
#include "match/help_motion.h"
#include "match/hint_state.h"
#include "match/match_state.h"
#include "match/move_history.h"
#include "match/panel_choices.h"
#include "match/random.h"
#include "match/screen.h"
#include "match/settings.h"
#include "match/thinker.h"
#include "render/canvas.h"

namespace match {

// Everything one running game shares: the board, the settings, the match
// state, the visible states of the screen, the board picture and the random
// generator, with the shell's outlets. The shell creates one and passes it
// by reference; a test makes as many as it likes. There are no globals.
struct Game {
    // makeThinker makes the searches' thinkers: the program's search on a
    // thread of its own, the tests' answer at once.
    Game(Display& display, Audio& audio, SeedSource seeds,
         const std::function<std::unique_ptr<Thinker>()>& makeThinker)
        : random(std::move(seeds)),
          thinker(makeThinker()),
          hintThinker(makeThinker()),
          display(display),
          audio(audio) {}

    Board board;
    Settings settings;
    MatchState state;
    MoveHistory history;  // the positions of the match, for taking moves back
    Screen screen;
    PanelChoices panels;
    render::Canvas canvas;
    HelpMotion helpMotion;
    KeyboardCursor keyboardCursor;
    Random random;
    // The "Hard" computer's search.
    std::unique_ptr<Thinker> thinker;
    // The search behind the player's hint, and the hint.
    std::unique_ptr<Thinker> hintThinker;
    Hint hint;

    // The colour played from another computer in a network match, whose
    // moves arrive as messages and never from this table's clicks; Empty
    // while both players sit here (or one plays the computer).
    Cell peerColour = Cell::Empty;
    // The host's guest has lost its link: the host's clock waits for it, so
    // that a dropped connection costs nobody time.
    bool peerAway = false;
    // This player's own settings while a network match plays the host's:
    // what the settings file keeps.
    Settings ownSettings;

    // A media file was missing at start-up: no sound or music for the run.
    bool mediaMissing = false;

    // The board area: laid out at the picture's size, fitted to the table at
    // start-up and when the options are accepted.
    int boardAreaWidth = render::Canvas::kWidth;
    int boardAreaHeight = render::Canvas::kHeight;

    Display& display;
    Audio& audio;
};

// Whether the rules check themselves as they go: in debug builds, and in
// the test builds (QUELLINOR_SELF_CHECKS), so that every suite runs with the
// checks on while a release build spends nothing on them.
#if !defined(NDEBUG) || defined(QUELLINOR_SELF_CHECKS)
inline constexpr bool kSelfChecks = true;
#else
inline constexpr bool kSelfChecks = false;
#endif

// Every verb of the rules ends with this: where the rules check themselves,
// a broken ring or an unknown cell code stops the program where it happened.
inline void assertConsistent([[maybe_unused]] const Game& game) {
    if constexpr (kSelfChecks) {
        if (!game.board.isConsistent(game.settings.tableSize)) {
            std::fputs("quellinor: the board lost its consistency\n", stderr);
            std::abort();
        }
    }
}

}  // namespace match
