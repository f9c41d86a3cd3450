#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on a 640 x 480 screen, smaller than its 800 x 600 layout:
# the stage shows scaled down to 0.8, the quit cross in the top-right corner
# included, and clicks and keys reach the controls and the board.
# Usage: small_screen.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display 640x480 "$@"


e2e_setup "$1"
e2e_start
# Stage point (x, y) shows at (0.8 x, 0.8 y).
e2e_wait_pixel 38 34 "50,0,70" "the table's first drawing, inside cell (1, 1)"
e2e_wait_still "the options panel to slide out"
expect "the quit cross, stage (785, 8), on screen" reddish 628 6
expect_pixel 636 240 "0,0,0" "black beside the controls"

# Start (stage 687, 61), then green copies (1, 1) to (2, 2).
xdotool mousemove 549 49 click 1
e2e_wait "the opening balls" greenish 38 34
xdotool mousemove 38 34 click 1
sleep 0.3
xdotool mousemove 102 98 click 1
e2e_wait "green's copy on cell (2, 2)" greenish 102 98

# Esc from the small screen saves the settings and ends the program.
xdotool key Escape
e2e_wait_exit 10
expect_settings "$WORK/Data/quellinor.cfg" "settings file" size=7
e2e_finish
echo "small screen: all checks passed"
