#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every effect asked for is heard, however many come in a row: sixteen clicks
# alternating Options and the options panel's OK (the click, each time the
# same file), then Start, Abort and abandoning with Return in turn (the click
# and the pause sound). Recorded from a private sound server with a null sink,
# each effect is a sound that starts after silence.
# Usage: effects_heard.sh PROGRAM (runs itself on a private X server; the
# sounds are taken from the Data folder beside PROGRAM).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"
. "$(dirname "$0")/sound_server.sh"

e2e_setup "$1"
sound_server_start
cp "$(dirname "$1")"/Data/*.wav "$(dirname "$1")"/Data/*.mp3 "$WORK/Data/"
# Music off (the default), since it would hide the effects' ends.
e2e_settings mode=two-players size=5 animation=off
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"

# The click lasts 0.42 s and the pause sound 0.85 s: each effect has ended
# before the next is asked for, so that each starts after silence.
CLICK_GAP=0.6
PAUSE_GAP=1.1
PANEL=618

record_start "$WORK/effects.wav"
for _ in $(seq 8); do
    xdotool mousemove 687 109 click 1  # Options
    sleep $CLICK_GAP
    xdotool mousemove $((PANEL + 39)) 422 click 1  # the options panel's OK
    sleep $CLICK_GAP
done
for _ in $(seq 4); do
    xdotool mousemove 687 61 click 1  # Start
    sleep $CLICK_GAP
    xdotool mousemove 687 61 click 1  # Abort: the pause dialog plays its sound
    sleep $PAUSE_GAP
    xdotool mousemove 400 300 key Return  # abandon
    sleep $CLICK_GAP
done
sleep 0.5
record_stop

heard=$("$PYTHON" "$(dirname "$0")/audio.py" onsets "$WORK/effects.wav" | wc -l)
expect_equal "$heard" 28 "effects heard out of 28 asked for"
e2e_finish
echo "effects heard: all checks passed"
