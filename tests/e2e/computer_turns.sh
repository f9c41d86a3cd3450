#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The computer's turn comes without a click. A match against "Normal", kept
# after green's move, puts red to move on a table where its copy from b5 to
# b6 walls green's last three balls in on f1, g1 and g2: red moves on by
# itself. The next match is begun by red, whose first move comes by itself
# too; then "NEXT" shows green.
# Usage: computer_turns.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode=normal animation=off
# A match played from the opening by the rules (the kept match's reader
# plays every step again), green's moves at random and red's as "Normal"
# chooses them, up to green's move before the walling copy; red to move,
# and red begins the next match.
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
current 51
position 0 1 0 0 0 1 0
board G.....R/......./......./......./......./......./R.....G
position 1 1 1 0 0 1 0
board G.....R/......./......./......./......./......G/R.....G
step g7-g6
position 2 1 0 0 0 1 0
board G.....R/......R/......./......./......./......G/R.....G
step g1-g2
position 1 1 1 0 0 1 0
board G.....R/......R/......./......./......./......G/R...G..
step g7-e7
position 2 1 0 0 0 1 0
board G.....R/......R/......R/......./......./......G/R...G..
step g2-g3
position 1 1 1 0 0 1 0
board G.....R/......R/......R/......./...G.../......G/R......
step e7-d5
position 2 1 0 0 0 1 0
board G.....R/......R/......R/......./..RR.../......G/.......
step a7-c5
position 1 1 1 0 0 1 0
board G.....R/......R/......R/......./..RG.../....G../.......
step g6-e6
position 2 1 0 0 0 1 0
board G.....R/......R/......R/......./..RR.../...RR../.......
step c5-d6
position 1 1 1 0 0 1 0
board GG....R/......R/......R/......./..RR.../...RR../.......
step a1-b1
position 2 1 0 0 0 1 0
board GG....R/......R/......R/......R/..RR.../...RR../.......
step g3-g4
position 1 1 1 0 0 1 0
board GGG...R/......R/......R/......R/..RR.../...RR../.......
step b1-c1
position 2 1 0 0 0 1 0
board GGG...R/......R/......R/......R/..RR..R/...RR../.......
step g4-g5
position 1 1 1 0 0 1 0
board GG....R/......R/G.....R/......R/..RR..R/...RR../.......
step c1-a3
position 2 1 0 0 0 1 0
board GG....R/......R/R.....R/.R....R/..RR..R/...RR../.......
step c5-b4
position 1 1 1 0 0 1 0
board G.....R/......R/GG....R/.G....R/..RR..R/...RR../.......
step b1-b3
position 2 1 0 0 0 1 0
board G.....R/......R/GR....R/.RR...R/..RR..R/...RR../.......
step c5-c4
position 1 1 1 0 0 1 0
board G.....R/......R/.GG...R/.GG...R/..RR..R/...RR../.......
step a3-c3
position 2 1 0 0 0 1 0
board G.....R/......R/.GG...R/.RR...R/.RRR..R/...RR../.......
step c5-b5
position 1 1 1 0 0 1 0
board G...G.R/......R/.G....R/.RR...R/.RRR..R/...RR../.......
step c3-e1
position 2 1 0 0 0 1 0
board G...G.R/......R/.RR...R/.RR...R/.RRR..R/...RR../.......
step c4-c3
position 1 1 1 0 0 1 0
board G...G.R/.G....R/.GG...R/.RR...R/.RRR..R/...RR../.......
step a1-b2
position 2 1 0 0 0 1 0
board G...G.R/.RR...R/.RR...R/..R...R/.RRR..R/...RR../.......
step b4-c2
position 1 1 1 0 0 1 0
board ....G.R/.GR...R/GGR...R/..R...R/.RRR..R/...RR../.......
step a1-a3
position 2 1 0 0 0 1 0
board ....G.R/.GR...R/RRR...R/.RR...R/.RRR..R/...RR../.......
step c4-b4
position 1 1 1 0 0 1 0
board ....G.R/.GR.G.R/RRR...R/.RR...R/.RRR..R/...RR../.......
step e1-e2
position 2 1 0 0 0 1 0
board ...RR.R/.GR.R.R/RRR...R/.RR...R/.RRR..R/...RR../.......
step c2-d1
position 1 1 1 0 0 1 0
board ...RR.R/GGR.R.R/GGR...R/.RR...R/.RRR..R/...RR../.......
step b2-a2
position 2 1 0 0 0 1 0
board ...RR.R/GGR.R.R/RRR...R/RRR...R/.RRR..R/...RR../.......
step b4-a4
position 1 1 1 0 0 1 0
board ...GG.R/G.GGG.R/RRG...R/RRR...R/.RRR..R/...RR../.......
step b2-d2
position 2 1 0 0 0 1 0
board ...GG.R/G.RRR.R/RRRR..R/RRR...R/.RRR..R/...RR../.......
step c4-d3
position 1 1 1 0 0 1 0
board ..GGG.R/..GGR.R/RRRR..R/RRR...R/.RRR..R/...RR../.......
step a2-c1
position 2 1 0 0 0 1 0
board ..RGG.R/.RRGR.R/RRRR..R/RRR...R/.RRR..R/...RR../.......
step a3-b2
position 1 1 1 0 0 1 0
board ..RGG.R/.RR.G.G/RRRR.GG/RRR...G/.RRR..R/...RR../.......
step d2-f3
position 2 1 0 0 0 1 0
board ..RGR.R/.RR.RRR/RRRR.RR/RRR...G/.RRR..R/...RR../.......
step g1-f2
position 1 1 1 0 0 1 0
board ..RGR.R/.RR.RRR/RRRR.RR/RRR..../.RRGG.R/...GG../.......
step g4-e5
position 2 1 0 0 0 1 0
board ..RGR.R/.RR.RRR/RRRR.RR/RRR..../.RRRG.R/..RRG../.......
step b5-c6
position 1 1 1 0 0 1 0
board ..R.R.R/.RR.GGR/RRRGGGR/RRR..../.RRRG.R/..RRG../.......
step d1-e3
position 2 1 0 0 0 1 0
board ..R.R.R/.RR.GGR/RRRRRRR/RRR.R../.RRRR.R/..RRG../.......
step d5-e4
position 1 1 1 0 0 1 0
board ..R.R.R/.RR.GGR/RRRRGGG/RRR.GG./.RRRG.G/..RR.../.......
step e6-f4
position 2 1 0 0 0 1 0
board ..R.R.R/.RR.GGR/RRRRGGG/RRR.RR./.RR.RRR/..RR.../.......
step d5-f5
position 1 1 1 0 0 1 0
board ..R.GGG/.RR.GGG/RRRR.GG/RRR.RR./.RR.RRR/..RR.../.......
step e3-f1
position 2 1 0 0 0 1 0
board ..R.GGG/.RR.RRG/RRRRRRG/RRR.RR./.RR.RRR/..RR.../.......
step d3-e3
position 1 1 1 0 0 1 0
board ..G.GGG/.RGGGRG/RRGGGRG/RRR.RR./.RR.RRR/..RR.../.......
step e1-d2
position 2 1 0 0 0 1 0
board ..RRRGG/..RRRRG/RRGGGRG/RRR.RR./.RR.RRR/..RR.../.......
step b2-d1
position 1 1 1 0 0 1 0
board ..RRRGG/..RRRRG/RRGGGGG/RRR.RGG/.RR.RGG/..RR.../.......
step g3-g4
position 2 1 0 0 0 1 0
board ..RRRGG/..RRRRG/RRRRRGG/RRRRRGG/.RR.RGG/..RR.../.......
step c4-d4
position 1 1 1 0 0 1 0
board ..RRRGG/..RRRRG/RRRRRGG/RRGGG.G/.RGGGGG/..GG.../.......
step f4-d5
position 2 1 0 0 0 1 0
board ..RRRGG/..RRRRG/RRRRRRR/RRGGRRR/.RGGRRR/..GG.../.......
step e3-f4
position 1 1 1 0 0 1 0
board ..RRRGG/..RRRRG/RRRRRRR/RRGGRRR/.RG.RRR/..GG.../..G....
step d5-c7
position 2 1 0 0 0 1 0
board ..RRRGG/..RRRRG/RRRRRRR/RRRRRRR/.RRRRRR/..RR.../..G....
step e4-d5
position 1 1 1 0 0 1 0
board ..RRRGG/..RRRRG/RRRRRRR/RRRRRRR/.RRRRRR/..GR.../.GG....
step c7-b7
end
KEPT

balls() {  # table kind
    local only=${1//[^$2]/}
    echo ${#only}
}
# Red's copy to b6 leaves green three balls with no room and the table 14
# empty cells; red has moved on once it has filled one more.
moved_on() {
    SEEN=$(e2e_screen read "$WORK/shot.ppm" 7)
    [ "$(balls "$SEEN" G)" -eq 3 ] && [ "$(balls "$SEEN" .)" -lt 14 ]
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
