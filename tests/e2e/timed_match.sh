#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A one-minute match on a 6 x 6 table that nobody plays: the clock starts
# with the first click on the board and, once the minute is up, the match
# ends by itself with the game-over dialog and the clock at 00:00.
# Usage: timed_match.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode=two-players time=1 animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"

# The clock's labels in the status panel, minutes in green and seconds in
# red, each 44 x 45.
MINUTES_LABEL="637 315"
SECONDS_LABEL="693 315"
# Whether label $1 of the last screenshot shows the text of label $3 in
# screenshot $2.
reads_as() { e2e_screen same-text "$WORK/shot.ppm" $1 "$2" $3 44 45; }
seconds_changed() { ! reads_as "$SECONDS_LABEL" "$WORK/start.ppm" "$SECONDS_LABEL"; }

xdotool mousemove 687 61 click 1  # Start
e2e_wait_pixel 48 42 "99,255,99" "green opening ball (1, 1)"
cp "$WORK/shot.ppm" "$WORK/start.ppm"  # the clock at 01:00
# The red "00" of the seconds is the pattern for "00" in either colour; the
# comparison tells it from the "01" of the minutes.
if reads_as "$MINUTES_LABEL" "$WORK/start.ppm" "$SECONDS_LABEL"; then
    echo "FAIL: the minutes of a fresh one-minute clock read as 00" >&2
    FAILURES=$((FAILURES + 1))
fi

# The clock runs from the first click on the board: a pick of green's ball.
started=$(date +%s%3N)
xdotool mousemove 48 42 click 1
e2e_wait_pixel 9 3 "20,157,20" "green's pick (1, 1)"
e2e_wait "the clock to run after the first click" seconds_changed

# A minute is 450 ticks of 44 ms and the match ends a tick or two later:
# 19.8 s at the least, since the program's timer keeps to its schedule and
# never runs ahead of it, and the times here are taken before the click and
# after the dialog shows. A load that stretches the ticks makes the minute
# longer, so the bound above is wide, 30 s, yet a clock at half speed (40 s)
# fails.
E2E_TIMEOUT=35 e2e_wait_pixel 232 300 "0,0,255" "the game-over dialog's frame when the minute is up"
elapsed=$(($(date +%s%3N) - started))
if [ "$elapsed" -lt 19000 ] || [ "$elapsed" -gt 30000 ]; then
    echo "FAIL: the minute took $elapsed ms, not 19 to 30 s" >&2
    FAILURES=$((FAILURES + 1))
fi
for label in "$MINUTES_LABEL" "$SECONDS_LABEL"; do
    if ! reads_as "$label" "$WORK/start.ppm" "$SECONDS_LABEL"; then
        echo "FAIL: the clock label at ($label) does not read 00 after the minute" >&2
        FAILURES=$((FAILURES + 1))
    fi
done
e2e_finish
echo "timed match: game over $elapsed ms after the first click, clock at 00:00"
