#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The match music runs on from its end into its beginning without a hole.
# The program plays whatever the music file holds, so this gives it a
# 1.5 s tone that loops seamlessly (660 whole periods) in place of the minute
# of music, and records four joints: music that begins so late that the
# recording holds fewer is a failure.
# Usage: music_joint.sh PROGRAM (runs itself on a private X server; the
# sounds are taken from the Data folder beside PROGRAM).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"
. "$(dirname "$0")/sound_server.sh"

e2e_setup "$1"
sound_server_start
cp "$(dirname "$1")"/Data/*.wav "$(dirname "$1")"/Data/*.mp3 "$WORK/Data/"
sox -n -r 44100 -c 2 -b 16 "$WORK/tone.wav" synth 1.5 sine 440 vol 0.5
mv "$WORK/tone.wav" "$WORK/Data/music.mp3"
e2e_settings mode=two-players size=5 sound=off music=on animation=off
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"

record_start "$WORK/music.wav" || e2e_finish
xdotool mousemove 687 61 click 1  # Start
sleep 9
record_stop || true

# From when the music has begun, the four joints at 1.5, 3, 4.5 and 6 s and
# half a second beyond the last: the recording must reach that far.
begin=$("$PYTHON" "$(dirname "$0")/audio.py" onsets "$WORK/music.wav" | head -n 1)
expect_equal "${begin:+heard}" heard "the match music"
length=$(sox --info -D "$WORK/music.wav" 2>&1) || true
SEEN="music from ${begin:-nowhere} s in a recording of $length s"
expect "the recording to hold the four joints" \
    awk -v b="$begin" -v l="$length" 'BEGIN {exit !(b != "" && l ~ /^[0-9.]+$/ && l + 0 >= b + 6.5)}'
echo "$SEEN"
if [ -n "$begin" ]; then
    hole=$("$PYTHON" "$(dirname "$0")/audio.py" silence "$WORK/music.wav" \
        "$(awk -v b="$begin" 'BEGIN {print b + 0.1}')" "$(awk -v b="$begin" 'BEGIN {print b + 6.5}')")
    SEEN="$hole ms"
    expect "the longest silence across four joints within 20 ms" \
        awk -v h="$hole" 'BEGIN {exit !(h <= 20)}'
    echo "longest silence across the joints: $hole ms"
fi
e2e_finish
echo "music joint: all checks passed"
