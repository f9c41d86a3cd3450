#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game's keys act whatever the mouse last clicked: after a click on the
# options panel's Sound box an arrow shows the table's cursor, after a click
# on its time bar the next arrow moves the cursor rather than the bar, and Esc
# quits with both clicks' changes in the settings file.
# Usage: clicked_controls.sh PROGRAM (runs itself on a private X server; the
# sounds are taken from the Data folder beside PROGRAM, since the Sound box
# is greyed without them, and play into a private sound server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"
. "$(dirname "$0")/sound_server.sh"

e2e_setup "$1"
sound_server_start
cp "$(dirname "$1")"/Data/*.wav "$(dirname "$1")"/Data/*.mp3 "$WORK/Data/"
e2e_settings size=7 sound=off animation=off
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"

PANEL=618  # where the options panel comes to rest, top 145
click() { xdotool mousemove "$1" "$2" click 1; }
# Screen pixel of a cell's outline at an inset, as in keyboard_play.sh.
inset() { echo $((8 + 80 * ($1 - 1) + $3)) $((2 + 80 * ($2 - 1) + $3)); }
CURSOR=255,221,0
BACKGROUND=50,0,70

click 687 109  # Options
e2e_wait_still "the options panel to slide in"

click $((PANEL + 21)) 378  # the Sound box
e2e_wait "the Sound box ticked" greenish $((PANEL + 22)) 379
xdotool key Right  # the first arrow only shows the cursor, on (1, 1)
e2e_wait_pixel $(inset 1 1 6) $CURSOR "the table's cursor, shown by an arrow after the click"

# The time bar's groove, right of its handle: one step, from "Not" to 1.
click $((PANEL + 102)) 310
e2e_wait_still "the time bar to move"
xdotool key Right
e2e_wait_pixel $(inset 2 1 6) $CURSOR "the cursor moved by an arrow after the click on the bar"
expect_pixel $(inset 1 1 6) $BACKGROUND "the cursor gone from (1, 1)"

xdotool key Escape
e2e_wait_exit 10
# Sound on from the box, one minute from the bar, which the arrow left alone.
expect_settings "$WORK/Data/quellinor.cfg" "settings file" size=7 time=1 animation=off
e2e_finish
echo "clicked controls: all checks passed"
