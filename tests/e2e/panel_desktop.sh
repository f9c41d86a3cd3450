#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game on a desktop with a window manager and a panel (openbox and
# tint2, the panel along the bottom) at 1280 x 800: full screen above the
# panel, it must look exactly as on a bare X server. The start screen and the
# pause dialog (Start, then Abort, by clicking) are compared pixel for pixel
# with the bare server's, and Esc quits with exit code 0 on both.
# Usage: panel_desktop.sh PROGRAM (runs itself on a private X server).
if [ -z "${E2E_INSIDE:-}" ]; then
    E2E_INSIDE=1 exec xvfb-run -a -s '-screen 0 1280x800x24 -noreset' "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"

e2e_setup "$1"
trap 'e2e_stop; kill $(jobs -p) 2>/dev/null; rm -rf "$WORK"' EXIT

# At 1280 x 800 the program is scaled by 4/3: its 960 x 600 window holds the
# stage at (80, 0), so stage point (x, y) shows at ((80 + x) * 4 / 3, y * 4 / 3).
START=(1023 81)  # Start, and Abort in its place once the match runs

not_black() {  # x y
    SEEN=$(e2e_pixel "$1" "$2")
    [ "$SEEN" != "0,0,0" ]
}

# Plays the same steps and keeps the screens as $1_start.ppm and
# $1_pause.ppm.
play() {  # name
    rm -f "$WORK/Data/quellinor.cfg"
    e2e_start
    e2e_wait "$1: the Start button" not_black "${START[@]}"
    e2e_wait_still "$1: the start screen at rest"
    cp "$WORK/shot.ppm" "$WORK/$1_start.ppm"
    xdotool mousemove "${START[@]}" click 1
    e2e_wait_still "$1: the match started"
    xdotool mousemove "${START[@]}" click 1
    sleep 0.5
    xdotool mousemove 1270 790
    e2e_wait_still "$1: the pause dialog"
    cp "$WORK/shot.ppm" "$WORK/$1_pause.ppm"
    xdotool key Escape  # the dialog resumes the match
    sleep 0.5
    xdotool key Escape  # and the main window quits
    local status=0
    for _ in $(seq 100); do kill -0 "$PROGRAM" 2>/dev/null || break; sleep 0.1; done
    wait "$PROGRAM" || status=$?
    PROGRAM=
    expect_equal "$status" 0 "$1: the exit code after Esc"
}

same_screen() {  # what first second
    local differing
    differing=$(compare -metric AE "$2" "$3" null: 2>&1 || true)
    expect_equal "$differing" 0 "$1: pixels that differ from the bare X server's"
}

mkdir -p "$WORK/Data"
play bare

openbox >/dev/null 2>&1 &
tint2 >/dev/null 2>&1 &
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
done
sleep 1  # the panel maps itself
play panel

same_screen "the start screen" "$WORK/bare_start.ppm" "$WORK/panel_start.ppm"
same_screen "the pause dialog" "$WORK/bare_pause.ppm" "$WORK/panel_pause.ppm"
e2e_finish
echo "panel desktop: all checks passed"
