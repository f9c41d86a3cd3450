#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Taking a move back against the computer: after green's move and the
# computer's answer, Ctrl+Z shows the table as it was before green's move,
# Ctrl+Shift+Z brings back both moves, and Backspace takes them back again.
# Usage: take_back.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings size=7 animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"

table_is() {  # expected
    SEEN=$(e2e_screen read "$WORK/shot.ppm" 7)
    [ "$SEEN" = "$1" ]
}

xdotool mousemove 687 61 click 1  # Start
opening="G.....R$(printf '.%.0s' {1..35})R.....G"
e2e_wait "the opening table" table_is "$opening"

click_cell 1 1
click_cell 2 2
for_red="G.....R.G.....$(printf '.%.0s' {1..28})R.....G"
e2e_wait "red's answer to green's copy to (2, 2)" answered "$for_red" 1
answered_table=$SEEN
[ "$answered_table" != over ] || e2e_finish

xdotool key ctrl+z
e2e_wait "Ctrl+Z: the table before green's move" table_is "$opening"
xdotool key ctrl+shift+z
e2e_wait "Ctrl+Shift+Z: green's move and the same answer" table_is "$answered_table"
xdotool key BackSpace
e2e_wait "Backspace: the table before green's move again" table_is "$opening"

# Green plays on from the position taken back.
click_cell 7 7
click_cell 6 6
e2e_wait "red's answer to green's new move" answered \
    "G.....R$(printf '.%.0s' {1..28}).....G.R.....G" 1
e2e_finish

xdotool key Escape
e2e_wait_exit 10
echo "take back: the computer's answer and green's move taken back and played again"
