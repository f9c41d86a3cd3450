#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program writes Qt's variables into its environment at start, and
# fontconfig reads dozens of variables on the font thread: done at the same
# time, the reader once in a thousand starts caught a freed array and the
# program crashed before its window showed. With slow_getenv preloaded the
# reader is slow enough to be caught every time, and any change of the
# environment while a thread reads it ends the program; so every start here
# must show the window and quit cleanly. Both ways of measuring the screen
# are taken: straight from the X server, and with a short-lived Qt
# application.
# Usage: environment_race.sh PROGRAM SLOW_GETENV_LIBRARY (runs itself on a
# private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display 640x480 "$@"

e2e_setup "$1"
for way in "the X server" "a Qt application"; do
    if [ "$way" = "a Qt application" ]; then
        export XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=xcb
    fi
    for start in 1 2 3; do
        LD_PRELOAD=$2 e2e_start || e2e_finish
        e2e_wait "$way, start $start: the table's first drawing" pixel_is 38 34 "50,0,70"
        xdotool key Escape
        e2e_wait_exit 10
    done
done
unset XDG_SESSION_TYPE QT_QPA_PLATFORM
e2e_finish
echo "environment race: all checks passed"
