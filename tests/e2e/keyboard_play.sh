#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two people on a 5 x 5 table, by keyboard: Tab to Start, outlined, and
# Space; the arrows bring the cursor frame to a ball, Space picks it, Enter
# copies it; then a mouse click takes the cursor away.
# Usage: keyboard_play.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode=two-players size=5 sound=off music=on animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"

# Screen pixel of a cell's outline at an inset.
inset() { echo $((8 + 80 * ($1 - 1) + $3)) $((2 + 80 * ($2 - 1) + $3)); }

CURSOR=255,221,0
GREEN=99,255,99  # highlight of a plain-coloured ball
BACKGROUND=50,0,70

# The table first, then the quit cross, then Start. The yellow of the
# keyboard shows where it is: on the table the cursor, on Start its outline.
xdotool key Tab
e2e_wait_pixel $(inset 1 1 6) $CURSOR "the table's cursor, shown by Tab"
xdotool key Tab Tab
e2e_wait_pixel 645 40 $CURSOR "Start outlined"
expect_pixel $(inset 1 1 6) $BACKGROUND "the cursor gone with the keyboard"
xdotool key space
e2e_wait_pixel $(centre 1 1) $GREEN "green opening ball (1, 1)"

xdotool key Up space  # shows the cursor on (1, 1) again, then picks there
e2e_wait_pixel $(inset 1 1 1) "20,157,20" "green selection frame"
expect_pixel $(inset 1 1 6) $CURSOR "the cursor's outer line inside the frame"
expect_pixel $(inset 1 1 7) $CURSOR "the cursor's inner line"
expect_pixel $(inset 1 1 5) $BACKGROUND "background between frame and cursor"
expect_pixel 645 40 "0,0,0" "Start's outline gone with Start"
xdotool key Right Down Return
e2e_wait_pixel $(centre 2 2) $GREEN "green copy by keyboard"
expect_pixel $(inset 2 2 6) $CURSOR "the cursor on the copy"
expect_pixel $(inset 1 1 1) $BACKGROUND "the pick's frame gone after the move"

click_cell 5 1  # red picks with the mouse
e2e_wait_pixel $(inset 5 1 1) "185,20,20" "red selection frame"
expect_pixel $(inset 2 2 6) $BACKGROUND "the cursor gone after a mouse click"
e2e_finish
echo "keyboard play: all checks passed"
