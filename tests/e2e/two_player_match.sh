#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two people on a 5 x 5 table: Start, a few moves by clicking cells, a pause
# that hides the balls, a resume that brings them back, and an abandon.
# Usage: two_player_match.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode=two-players size=5 sound=off music=on animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"

# Screen pixel of a cell's frame's outer corner.
corner() { echo $((8 + 80 * ($1 - 1) + 1)) $((2 + 80 * ($2 - 1) + 1)); }

GREEN=99,255,99   # highlights of plain-coloured balls
RED=255,99,99
BACKGROUND=50,0,70

xdotool mousemove 687 61 click 1  # Start
e2e_wait_pixel $(centre 1 1) $GREEN "green opening ball (1, 1)"
expect_pixel $(centre 5 5) $GREEN "green opening ball (5, 5)"
expect_pixel $(centre 1 5) $RED "red opening ball (1, 5)"
expect_pixel $(centre 5 1) $RED "red opening ball (5, 1)"

# Each click waits for what it draws before the next one.
click_cell 1 1  # green picks
e2e_wait_pixel $(corner 1 1) "20,157,20" "green selection frame"
click_cell 2 2  # and copies
e2e_wait_pixel $(centre 2 2) $GREEN "green copy"
click_cell 5 1  # red picks
e2e_wait_pixel $(corner 5 1) "185,20,20" "red selection frame"
click_cell 5 3  # and jumps
e2e_wait_pixel $(centre 5 3) $RED "red jump's target"
click_cell 5 5  # green picks
e2e_wait_pixel $(corner 5 5) "20,157,20" "green selection frame"
click_cell 4 3  # and jumps a knight's step beside red's ball, which turns green
e2e_wait_pixel $(centre 4 3) $GREEN "green jump's target"
expect_pixel $(centre 2 2) $GREEN "green copy"
expect_pixel $(centre 5 1) $BACKGROUND "red jump's source emptied"
expect_pixel $(centre 5 5) $BACKGROUND "green jump's source emptied"
expect_pixel $(centre 4 3) $GREEN "green jump's target"
expect_pixel $(centre 5 3) $GREEN "red ball converted by green's jump"

# The table goes bare once the pause dialog is the active window, ready for
# the key that follows.
xdotool mousemove 687 61 click 1  # Abort: the pause dialog
e2e_wait_pixel $(centre 1 1) $BACKGROUND "balls hidden while paused"
xdotool mousemove 400 300 key Escape  # resume
e2e_wait_pixel $(centre 1 1) $GREEN "balls back after resuming"
expect_pixel $(centre 5 3) $GREEN "converted ball back after resuming"

xdotool mousemove 687 61 click 1
e2e_wait_pixel $(centre 1 1) $BACKGROUND "balls hidden while paused again"
xdotool mousemove 400 300 key Return  # abandon
e2e_wait_pixel 700 300 "0,0,0" "status panel gone"
expect_pixel $(centre 1 1) $BACKGROUND "empty table after abandoning"
e2e_finish
echo "two-player match: all checks passed"
