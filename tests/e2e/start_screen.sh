#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on an 800 x 600 screen: the empty 7 x 7 table of a first
# run, then Esc, which shrinks the window away and leaves the settings file.
# Usage: start_screen.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"
e2e_wait_still "the options panel to slide out"

# The board area stands at (8, 2): cell insides, grid and the lighter
# bottom and right borders of the Default style.
expect_pixel 48 42 "50,0,70" "board background"
expect_pixel 88 42 "129,67,99" "inner grid line"
expect_pixel 48 82 "129,67,99" "inner grid row"
expect_pixel 568 42 "161,161,161" "right border"
expect_pixel 48 562 "161,161,161" "bottom border"
expect_pixel 8 2 "50,0,70" "top-left pixel on no grid line"
expect_pixel 700 300 "0,0,0" "black window around the controls"

xdotool mousemove 300 300 key Escape
e2e_wait_exit 10
expect_settings "$WORK/Data/quellinor.cfg" "settings file" size=7
e2e_finish
echo "start screen: all checks passed"
