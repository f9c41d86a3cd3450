#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The review of a recorded match, opened with --review. A two-player match on
# 5 x 5 shows its opening table, N its first mistake, End its final table
# and Home the opening again; Esc gives the start screen back, where Start plays. A match against
# "Easy" on 7 x 7, its analysis kept to one core, draws more of its graph
# in a later screenshot while the analysis runs, and its progress bar goes
# once every move is rated.
# Usage: review.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
DATA=$(dirname "$0")/data

# The review's 5 x 5 table stands at (26, 40), right of its rows' names, its
# 401 pixels scaled to 330.
review_cell() { echo $((26 + (80 * $1 - 40) * 330 / 401)) $((40 + (80 * $2 - 40) * 330 / 401)); }
empty_cell() { pixel_is $(review_cell "$1" "$2") "50,0,70"; }
green_cell() { greenish $(review_cell "$1" "$2"); }
red_cell() { reddish $(review_cell "$1" "$2"); }
opening_shown() { green_cell 1 1 && red_cell 5 1 && red_cell 1 5 && green_cell 5 5; }
# Green's last move, e5-d5, turned red's last ball on c5; a5 jumped away.
final_shown() {
    green_cell 4 1 && green_cell 5 1 && green_cell 5 2 && green_cell 1 3 && green_cell 1 4 &&
        green_cell 3 5 && green_cell 4 5 && green_cell 5 5 && empty_cell 1 1 && empty_cell 1 5
}

# The graph spans (12, 452) to (788, 580); the progress bar's track runs
# along y = 587 up to x = 787, dark grey where the bar has not reached yet.
analysing() { pixel_is 786 587 "40,40,40"; }
analysed() { ! analysing && ! pixel_is 14 587 "60,160,255"; }

e2e_settings mode=two-players size=5 animation=off
e2e_start --review "$DATA/two-players.txt"
e2e_wait "the opening of the reviewed match" opening_shown
expect "the opening's middle cell empty" empty_cell 3 3
# N: the first mistake, red's copy e1-e2 that gave the match away, once the
# seven moves are rated; Shift+N finds none before it, so the next N goes
# on to the second, green's jump a1-a3 (had Shift+N gone back, it would
# come to e1-e2 again, a3 still empty).
e2e_wait "every move of the 5 x 5 match rated" analysed
xdotool key n
e2e_wait "N: the table after red's e1-e2" red_cell 5 2
xdotool key shift+n n
e2e_wait "Shift+N, N: the table after green's a1-a3" green_cell 1 3
xdotool key End
e2e_wait "End: the table as the match ended" final_shown
xdotool key Home
e2e_wait "Home: the opening again" opening_shown
xdotool key Escape
e2e_wait_pixel 687 61 "164,125,196" "Esc: the start screen's Start button"
xdotool mousemove 687 61 click 1
e2e_wait_pixel 48 42 "99,255,99" "Start on the stage enabled again: green's opening ball"
e2e_finish
e2e_stop
# The match just started was kept at the stop; it would come back paused,
# and no review opens over a match in play.
rm "$WORK/Data/kept-match.txt"

graph() { convert "$WORK/shot.ppm" -crop 776x128+12+452 +repage "$WORK/$1.ppm"; }
graph_changed() { ! cmp -s "$WORK/early.ppm" "$WORK/later.ppm"; }
# More of the graph in a later screenshot, the analysis still under way: a
# move takes some 50 ms of a core here, ten times that in a sanitized build.
drawn_further() { graph later && graph_changed && analysing; }

# Every thread of the program on one core, so that the analysis lasts
# seconds, not a blink, on a machine of many cores.
printf '#!/bin/sh\nexec taskset -c 0 "%s" "$@"\n' "$WORK/quellinor" >"$WORK/one-core"
chmod +x "$WORK/one-core"
E2E_PROGRAM=$WORK/one-core e2e_start --review "$DATA/against-easy.txt"
e2e_wait "the analysis of the match against Easy under way" analysing
graph early
e2e_wait "the graph drawn further while the analysis runs" drawn_further
E2E_TIMEOUT=120 e2e_wait "every move rated: the progress bar gone" analysed
e2e_finish
echo "review: the opening, the final table, the start screen after, and the analysis drawn"
