// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/settings.h"

namespace match {

struct Game;

// Before a match the options panel opens, during one the
// multimedia panel; the controls are set from the settings.
void openOptions(Game& game);

// The options panel's choices applied, the table reset.
void applyOptions(Game& game);

// One human player (the strength frame shows) or two.
void choosePlayers(Game& game, bool onePlayer);

// The other controls' choices as the player makes them. The style and the
// options panel's "Sound" and "Music" are settings at once; the strength and
// the other boxes are working copies that a panel's OK applies.
void chooseStrength(Game& game, GameMode strength);
void chooseTableStyle(Game& game, TableStyle style);

// The panels' check boxes: "Sound" and "Music" on the options panel and on
// the multimedia panel, "Varied colours of balls", "Animator windows" and
// "Marked red balls", "Cell names". Sound or music turned on is made ready for its first
// play (prepareSound).
enum class OptionBox {
    Sound,
    Music,
    MediaSound,
    MediaMusic,
    VariedColours,
    AnimatedWindows,
    MarkedRed,
    CellNames
};
void tickBox(Game& game, OptionBox box, bool ticked);

// The more-options panel opens over the options panel once that
// has arrived (the shell tells); against the computer the size is fixed.
void openMoreOptions(Game& game, bool optionsPanelArrived);

// The more-options panel's choices applied, the bare table drawn
// at the new size.
void applyMoreOptions(Game& game);

// The multimedia panel's ticks applied during a match; sound or music on is
// made ready (prepareSound).
void applyMediaPanel(Game& game);

// The time and size bars moved, by the player or
// from code.
void timeBarMoved(Game& game, int position);
void tableSizeBarMoved(Game& game, int position);

}  // namespace match
