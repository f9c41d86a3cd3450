#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game on a desktop with a window manager and a panel (openbox and
# tint2, the panel along the bottom), at 1280 x 800 and at 1920 x 1080 (the
# program scaled by 4/3 and by 1.8): full screen above the panel, it must
# look exactly as on a bare X server. The start screen, the pause dialog
# (Start, then Abort, by clicking) and the help screen at rest are compared
# pixel for pixel with the bare server's, and Esc quits with exit code 0 on
# both.
# Usage: panel_desktop.sh PROGRAM (runs its own X servers).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/desktop.sh"

e2e_setup "$1"
DESKTOP=()
stop_desktop() {
    [ ${#DESKTOP[@]} -eq 0 ] || kill "${DESKTOP[@]}" 2>/dev/null || true
    DESKTOP=()
    bare_x_stop
}
trap 'e2e_stop; stop_desktop; rm -rf "$WORK"' EXIT

for size in 1280x800 1920x1080; do
    bare_x_start "${size%x*}" "${size#*x}"
    screen_size "${size%x*}" "${size#*x}"
    play_pause "bare_$size"
    play_help "bare_$size"

    openbox >/dev/null 2>&1 &
    DESKTOP+=($!)
    tint2 >/dev/null 2>&1 &
    DESKTOP+=($!)
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
        sleep 0.1
    done
    sleep 1  # the panel maps itself
    play_pause "panel_$size"
    play_help "panel_$size"
    stop_desktop

    for step in "start screen" "pause dialog" "help screen"; do
        same_screen "$size: the $step" "$WORK/bare_${size}_${step% *}.ppm" "$WORK/panel_${size}_${step% *}.ppm"
    done
done
e2e_finish
echo "panel desktop: all checks passed"
