#pragma once

#include <cstdint>

#include "match/settings.h"

namespace match {

struct Game;

// What the option panels hold while the player chooses: the ticks and
// positions of their controls, which become settings only when a panel's OK
// applies them. The controls show these and write to them.
struct PanelChoices {
    bool onePlayerTicked = false;        // "One": neither it nor "Two" until first opened
    bool twoPlayersTicked = false;       // "Two"
    GameMode strength = GameMode::Easy;  // "Easy", "Normal" or "Hard"
    int timePosition = 1;                // the time bar, laid out at 1
    int sizePosition = 0;                // the table size bar
    bool variedColoursTicked = false;           // "Varied colours of balls"
    bool animatedTicked = false;         // "Animator windows"
    bool mediaSoundTicked = false;                 // the in-match multimedia panel's working copies
    bool mediaMusicTicked = false;
    bool musicWasOn = false;        // "Music" was ticked when the options were last opened
    bool strengthShown = false;     // the strength frame, while "One" is ticked
    bool moreOptionsShown = false;  // the more-options panel over the options panel
    bool sizeGroupShown = true;     // the size frame; none to choose against the computer
};

// openOptions: before a match the options panel opens, during one the
// multimedia panel; the controls are set from the settings.
void openOptions(Game& game);

// applyOptions: the options panel's choices applied, the table reset.
void applyOptions(Game& game);

// r2Click / r3Click: one human player (the strength frame shows) or two.
void choosePlayers(Game& game, bool onePlayer);

// openMoreOptions: the more-options panel opens over the options panel once that
// has arrived (the shell tells); against the computer the size is fixed.
void openMoreOptions(Game& game, bool optionsPanelArrived);

// applyMoreOptions: the more-options panel's choices applied, the bare table drawn
// at the new size.
void applyMoreOptions(Game& game);

// applyMediaPanel: the multimedia panel's ticks applied during a match.
void applyMediaPanel(Game& game);

// timeBarMoved and tableSizeBarMoved: the time and size bars moved, by the player or
// from code.
void timeBarMoved(Game& game, int position);
void tableSizeBarMoved(Game& game, int position);

}  // namespace match
