#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The keys on an X server with no window manager: F11 gives an ordinary
# window, Help shows the help screen and Enter closes it, a click on the
# table; then the game's keys still work: F11 gives back the full screen,
# F11 the window again, and Esc quits. (The keys once went to the closed help
# screen here: the window's stage view kept it as its focus, and with no
# window manager no activation came to set the focus anew.)
# Usage: bare_x_keys.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"

not_black() {  # x y
    SEEN=$(e2e_pixel "$1" "$2")
    [ "$SEEN" != "0,0,0" ]
}
size_is() {  # expected
    SEEN=$(xwininfo -id "$(game_window)" 2>/dev/null | awk '/^  Width/ {w = $NF}
        /^  Height/ {h = $NF} END {print w "x" h}')
    [ "$SEEN" = "$1" ]
}
# Where stage point (x, y) shows in the window, which scales the stage by 0.8.
in_window() {  # x y
    local origin
    origin=$(xwininfo -id "$(game_window)" | awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} END {print x, y}')
    read -r ox oy <<<"$origin"
    echo $((ox + $1 * 8 / 10)) $((oy + $2 * 8 / 10))
}

e2e_settings mode=two-players size=5 animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"
xdotool key F11
e2e_wait "an ordinary window" size_is 640x480
sleep 0.5
# The black right of the table, where the help screen comes.
read -r hx hy < <(in_window 560 480)
e2e_wait "the black beside the table" pixel_is "$hx" "$hy" "0,0,0"
xdotool mousemove $(in_window 687 471) click 1  # Help
e2e_wait "the help screen" not_black "$hx" "$hy"
xdotool key Return
e2e_wait "the help screen closed" pixel_is "$hx" "$hy" "0,0,0"
xdotool mousemove $(in_window 48 42) click 1  # the table's first cell
sleep 0.5
xdotool key F11
e2e_wait "F11 after Help: the full screen" size_is 800x600
xdotool key F11
e2e_wait "F11 again: the window" size_is 640x480
xdotool key Escape
e2e_wait_exit 10
echo "bare X keys: F11, Help and a click on the table leave the keys with the game"
e2e_finish
