// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/settings.h"

namespace match {

// What the option panels hold while the player chooses: the ticks and
// positions of their controls, which become settings only when a panel's OK
// applies them. The controls show these; the choice verbs (options.h) change
// them.
struct PanelChoices {
    bool onePlayerTicked = false;        // "One": neither it nor "Two" until first opened
    bool twoPlayersTicked = false;       // "Two"
    GameMode strength = GameMode::Easy;  // "Easy", "Normal" or "Hard"
    int timePosition = 1;                // the time bar, laid out at 1
    int sizePosition = 0;                // the table size bar
    bool variedColoursTicked = false;    // "Varied colours of balls"
    bool animatedWindowsTicked = false;  // "Animator windows"
    bool markedRedTicked = false;        // "Marked red balls"
    bool cellNamesTicked = false;        // "Cell names"
    bool mediaSoundTicked = false;       // the in-match multimedia panel's working copies
    bool mediaMusicTicked = false;
    bool musicWasOn = false;        // "Music" was ticked when the options were last opened
    bool strengthShown = false;     // the strength frame, while "One" is ticked
    bool moreOptionsShown = false;  // the more-options panel over the options panel
    bool sizeGroupShown = true;     // the size frame; none to choose against the computer
};

}  // namespace match
