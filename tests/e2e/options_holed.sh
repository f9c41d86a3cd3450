#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A first run chosen into a two-player 5 x 5 Holed match with the mouse:
# Options, Two, More, the size bar's 5 x 5 end (twice), Holed, OK, OK,
# Start; the table shows five holes, one in every row and none in a corner,
# and the choices are in the settings file after Esc.
# Usage: options_holed.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"
e2e_wait_still "the options panel to slide out"

PANEL=618  # where the options panels come to rest, top 145
click() { xdotool mousemove "$1" "$2" click 1; }

click 687 109  # Options
e2e_wait_still "the options panel to slide in"
click $((PANEL + 86)) 187   # "Two"
click $((PANEL + 111)) 422  # More
e2e_wait_still "the more-options panel to show"
# The size bar stands at 7 x 7 for a first run: each click on its groove
# left of the handle moves it a step, the second to 5 x 5.
click $((PANEL + 30)) 188
e2e_wait_still "the size bar to move to 6 x 6"
click $((PANEL + 30)) 188
click $((PANEL + 38)) 264  # Holed
click $((PANEL + 75)) 422  # the more-options panel's OK
e2e_wait_pixel 48 42 "50,0,70" "the bare 5 x 5 table"
click $((PANEL + 39)) 422  # the options panel's OK
e2e_wait_still "the options panel to slide out and Start to come back"
click 687 61  # Start
e2e_wait_pixel 48 42 "99,255,99" "green's opening ball on (1, 1)"
e2e_wait_still "the holes to be cut"

table=$(e2e_screen read "$WORK/shot.ppm" 5)
holes=$("$PYTHON" -c '
import sys
t = sys.argv[1]
rows = [t[5 * r:5 * r + 5] for r in range(5)]
print(" ".join(str(row.count("H")) for row in rows), t[0] + t[4] + t[20] + t[24])' "$table")
expect_equal "$holes" "1 1 1 1 1 GRRG" "one hole in every row, the corners' balls kept ($table)"

xdotool key Escape
e2e_wait_exit 10
expect_settings "$WORK/Data/quellinor.cfg" "settings file" mode=two-players size=5 style=holed
e2e_finish
echo "options and holed table: all checks passed"
