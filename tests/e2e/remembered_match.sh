#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the game remembers. A two-player match played to its end is kept as
# a record, and S shows it in the statistics. Against the computer, a match
# left with Esc comes back at the next start under the pause dialog; Esc
# plays on from the same table, where a move plays as before.
# Usage: remembered_match.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
RECORDS=$WORK/Data/records
KEPT=$WORK/Data/kept-match.txt

table_is() {  # size expected
    SEEN=$(e2e_screen read "$WORK/shot.ppm" "$1")
    [ "$SEEN" = "$2" ]
}
play() {  # from-x from-y to-x to-y
    click_cell "$1" "$2"
    click_cell "$3" "$4"
}

# Two players on 5 x 5: green takes every red ball in seven moves.
e2e_settings mode=two-players size=5 animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"
xdotool mousemove 687 61 click 1  # Start
e2e_wait "the opening table" table_is 5 "G...R...............R...G"
play 1 1 2 1
play 5 1 5 2
play 2 1 4 1
play 1 5 1 4
play 1 1 1 3
e2e_wait "green's fifth move" table_is 5 "...GG....GG....G....R...G"
play 1 5 3 5
play 5 5 4 5
e2e_wait_pixel 232 300 "0,0,255" "the game-over dialog"
records=$(ls "$RECORDS")
expect_equal "$(echo "$records" | wc -l)" 1 "records after the match"
record=$(cat "$RECORDS/$records")
expect "the record tells green won" grep -qx '# result: green' <<<"$record"
expect_equal "$(grep -v '^#' <<<"$record" | tr '\n' ' ')" "a1-b1 e1-e2 b1-d1 a5-a4 a1-a3 a5-c5 e5-d5 " \
    "the record's moves"
xdotool key Return  # the game-over dialog closed
sleep 0.2
xdotool mousemove 400 590  # the pointer off Start: its hover ends
e2e_wait_pixel 687 61 "164,125,196" "the Start button again"
xdotool key s
e2e_wait_pixel 101 300 "0,0,255" "the statistics screen"
xdotool key Escape
e2e_wait_pixel 101 300 "50,0,70" "the statistics screen closed, the table under it"
xdotool key Escape
e2e_wait_exit 10
expect "nothing kept after a finished match" test ! -e "$KEPT"

# Against the computer on 7 x 7: a move, the answer, Esc.
e2e_settings size=7 animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"
xdotool mousemove 687 61 click 1
opening="G.....R$(printf '.%.0s' {1..35})R.....G"
e2e_wait "the opening table" table_is 7 "$opening"
play 1 1 2 2
e2e_wait "red's answer to green's copy" answered "G.....R.G.....$(printf '.%.0s' {1..28})R.....G" 1
answered_table=$SEEN
[ "$answered_table" != over ] || e2e_finish
xdotool key Escape
e2e_wait_exit 10
expect "the match kept at quit" test -s "$KEPT"

e2e_start
e2e_wait_pixel 196 250 "0,0,255" "the pause dialog over the kept match, centred"
xdotool mousemove 400 300 key Escape  # No: play on
e2e_wait "the kept table" table_is 7 "$answered_table"
expect "the kept match taken" test ! -e "$KEPT"
play 7 7 6 6
# (6, 6), the 41st cell of the table read row by row.
e2e_wait "red's answer to a move on the kept table" answered \
    "${answered_table:0:40}G${answered_table:41}" 1
e2e_finish
xdotool key Escape
e2e_wait_exit 10
echo "remembered match: the record, the statistics and the kept match"
