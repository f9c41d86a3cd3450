#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on a 1600 x 1200 screen: the whole program is scaled by 2,
# so the 800 x 600 stage fills the screen, quit cross and all. The screen is
# measured before Qt starts, straight from the X server, or, where the
# program will not run on X alone (a Wayland session), with a short-lived Qt
# application: both ways must give the same picture.
# Usage: large_screen.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display 1600x1200 "$@"

e2e_setup "$1"
for way in "the X server" "a Qt application"; do
    if [ "$way" = "a Qt application" ]; then
        export XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=xcb
    fi
    e2e_start
    # Stage point (x, y) shows at (2 x, 2 y): inside cell (1, 1), and the
    # stage's last pixel beyond the table, black.
    e2e_wait_pixel 96 84 "50,0,70" "$way: the table's first drawing, inside cell (1, 1)"
    e2e_wait_still "$way: the options panel to slide out"
    expect "$way: the quit cross at stage (785, 8)" reddish 1570 16
    expect_pixel 1598 1198 "0,0,0" "$way: the stage's corner"
    xdotool key Escape
    e2e_wait_exit 10
done
unset XDG_SESSION_TYPE QT_QPA_PLATFORM
e2e_finish
echo "large screen: all checks passed"
