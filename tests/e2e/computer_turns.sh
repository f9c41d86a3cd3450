#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The computer's turn comes without a click. A kept match against "Normal"
# puts red to move on a table where its copy to c1 walls green in on a1: red
# moves on by itself. The next match is begun by red, whose first move comes
# by itself too; then "NEXT" shows green.
# Usage: computer_turns.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode=normal animation=off
# Green on a1 and b1; red on d1, a2 to d2 and a3 to d3; red to move, and red
# begins the next match.
cat >"$WORK/Data/kept-match.txt" <<'KEPT'
quellinor kept match 1
mode 3
size 7
time 50
style 1
red-starts-next 1
touched 1
clock 50 0
time-out 0
mystic 0
current 0
position 0 1 1 0 0 0 1
board GG.R.../RRRR.../RRRR.../......./......./......./.......
end
KEPT

red_balls() {  # table
    local only=${1//[^R]/}
    echo ${#only}
}
# Red has copied to c1, taking b1, and moved again after that.
moved_on() {
    SEEN=$(e2e_screen read "$WORK/shot.ppm" 7)
    [ "${SEEN:1:2}" = RR ] && [ "$(red_balls "$SEEN")" -ge 12 ]
}

e2e_start
e2e_wait_pixel 196 250 "0,0,255" "the pause dialog over the kept match, centred"
xdotool mousemove 400 590 key Escape  # No: play on, the pointer off the table
e2e_wait "red to wall green in and move on with no click" moved_on

xdotool mousemove 687 45 click 1  # Abort
e2e_wait_pixel 196 250 "0,0,255" "the pause dialog"
xdotool key Return  # Yes: the match given up
e2e_wait "the Start button" start_shown
xdotool mousemove 687 61 click 1  # Start: red begins
opening="G.....R$(printf '.%.0s' {1..35})R.....G"
e2e_wait "red's first move with no click" answered "$opening" 1
e2e_wait "green's turn shown after red's first move" greenish 700 190
e2e_finish
xdotool key Escape
e2e_wait_exit 10
echo "computer turns: red moves on after walling green in, and begins by itself"
