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
# both. The desktop must be there: openbox names itself the window manager,
# tint2's panel is mapped, and both still run once the steps are done; when
# either fails, what it printed is shown.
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

# What openbox and tint2 printed, for a failure.
desktop_logs() {
    local log
    for log in openbox tint2; do
        echo "--- $log printed:" >&2
        cat "$WORK/$log.log" >&2
    done
}

# The window manager that has taken the screen, by the name it gives itself.
window_manager() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null
}

# Starts openbox and tint2 and waits up to 10 s for openbox to take the
# screen and for the panel to be mapped; returns 1, reported, when they do
# not.
start_desktop() {  # size
    openbox >"$WORK/openbox.log" 2>&1 &
    DESKTOP+=($!)
    tint2 >"$WORK/tint2.log" 2>&1 &
    DESKTOP+=($!)
    local wm='' panel=''
    for _ in $(seq 100); do
        wm=$(window_manager || true)
        panel=$(xdotool search --onlyvisible --class tint2 2>/dev/null || true)
        [[ $wm == *'"Openbox"'* && -n $panel ]] && return 0
        sleep 0.1
    done
    if [[ $wm != *'"Openbox"'* ]]; then
        echo "FAIL: $1: openbox did not take the screen within 10 s; the window manager: ${wm:-none}" >&2
        FAILURES=$((FAILURES + 1))
    fi
    if [ -z "$panel" ]; then
        echo "FAIL: $1: no panel of tint2's was mapped within 10 s" >&2
        FAILURES=$((FAILURES + 1))
    fi
    desktop_logs
    return 1
}

# Both must still run once the steps are done.
desktop_ran() {  # size
    local names=(openbox tint2) i
    for i in 0 1; do
        kill -0 "${DESKTOP[$i]}" 2>/dev/null && continue
        echo "FAIL: $1: ${names[$i]} ended during the steps" >&2
        FAILURES=$((FAILURES + 1))
        desktop_logs
    done
}

for size in 1280x800 1920x1080; do
    bare_x_start "${size%x*}" "${size#*x}"
    screen_size "${size%x*}" "${size#*x}"
    play_pause "bare_$size"
    play_help "bare_$size"

    if ! start_desktop "$size"; then
        stop_desktop
        continue
    fi
    play_pause "panel_$size"
    play_help "panel_$size"
    desktop_ran "$size"
    stop_desktop

    for step in "start screen" "pause dialog" "help screen"; do
        same_screen "$size: the $step" "$WORK/bare_${size}_${step% *}.ppm" "$WORK/panel_${size}_${step% *}.ppm"
    done
done
e2e_finish
echo "panel desktop: all checks passed"
