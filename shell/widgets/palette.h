// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace shell {

// The colours that texts and marks share across the screens, named by what
// they stand for.

// The two sides' colours in texts: red's points and the clock's seconds,
// and, taking turns with green's, the option panels' captions and the help
// screen's lines.
inline constexpr QColor kRedSideColour{255, 0, 0};
inline constexpr QColor kGreenSideColour{0, 255, 0};
// The dark of the mark that red's balls carry with "Marked red balls" on,
// a third of red, on what else tells red's side: a move frame's dashes.
inline constexpr QColor kRedMoveMarkColour{85, 0, 0};
// Green's side in the status panel's large digits: its points and the
// clock's minutes.
inline constexpr QColor kGreenSideDigitsColour{40, 193, 40};

// The colour of what the keyboard shows: the cursor over the table and the
// outline of the picture button it has reached. Yellow stands out on the
// board's purple, beside the green and red selection frames and the
// computer's red marker, and on the black around the buttons.
inline constexpr QColor kKeyboardMarkColour{255, 221, 0};

// The hint's blue, a blue of no side's: the frames of the hinted move, which
// read as a move about to be made, and in a review the better move, the
// ball picked for a try and the words about trying.
inline constexpr QColor kHintColour{60, 160, 255};

}  // namespace shell
