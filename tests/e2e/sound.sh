#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a player hears, recorded from a private sound server with a null sink:
# the click of Start and then the match music; the options music while the
# options panel is open; nothing at all with one media file missing (and a
# tone played into the sink after that, so that the recording is known to
# hear the sink). Each of the three programs must run through its recording.
# Usage: sound.sh PROGRAM (runs itself on a private X server; the sounds are
# taken from the Data folder beside PROGRAM).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"
. "$(dirname "$0")/sound_server.sh"

e2e_setup "$1"
MEDIA=$(dirname "$1")/Data

sound_server_start

# A fresh program folder with the media (all but $1) and music and sound on:
# two players on 5 x 5, no animation.
fresh_program() {  # [missing media file]
    e2e_stop
    rm -rf "$WORK/Data"
    mkdir "$WORK/Data"
    cp "$MEDIA"/*.wav "$MEDIA"/*.mp3 "$WORK/Data/"
    [ -z "${1:-}" ] || rm "$WORK/Data/$1"
    e2e_settings mode=two-players size=5 music=on animation=off
    e2e_start
    e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"
}

# Records the sink for $2 seconds into $1 while the commands that follow
# run; the program must still run at the end.
record() {  # file seconds command...
    local file=$1 seconds=$2
    shift 2
    record_start "$file" || e2e_finish
    "$@"
    sleep "$seconds"
    record_stop || true
    e2e_running "the program to run through the recording of $(basename "$file")" || true
}

# The loudest sample and the average level of seconds $2 ... $2 + $3 of $1,
# as MAX and RMS. A recording that does not reach that far, or that sox
# cannot measure, is a failure of the check $4: this returns 1.
level() {  # file from length what
    local duration
    MAX=
    RMS=
    duration=$(sox --info -D "$1" 2>&1) || true
    if ! awk -v d="$duration" -v f="$2" -v l="$3" \
        'BEGIN {exit !(d ~ /^[0-9]+(\.[0-9]+)?$/ && d + 0 >= f + l)}'; then
        echo "FAIL: $4: the recording does not reach from $2 s for $3 s; its length: $duration" >&2
        FAILURES=$((FAILURES + 1))
        return 1
    fi
    read -r MAX RMS <<<"$(sox "$1" -n trim "$2" "$3" stat 2>&1 |
        awk '/Maximum amplitude/ {max = $3} /RMS +amplitude/ {rms = $3} END {print max, rms}')"
    local number='^[0-9]+(\.[0-9]+)?$'
    if ! [[ $MAX =~ $number && $RMS =~ $number ]]; then
        echo "FAIL: $4: sox measured no peak and level in $1, saw '$MAX' '$RMS'" >&2
        FAILURES=$((FAILURES + 1))
        return 1
    fi
}

expect_loud() {  # file from length what
    level "$@" || return 0
    if ! awk -v m="$MAX" -v r="$RMS" 'BEGIN {exit !(m > 0.1 && r > 0.01)}'; then
        echo "FAIL: $4: expected sound, heard peak $MAX, level $RMS" >&2
        FAILURES=$((FAILURES + 1))
    fi
}

expect_silent() {  # file from length what
    level "$@" || return 0
    if ! awk -v m="$MAX" 'BEGIN {exit !(m < 0.001)}'; then
        echo "FAIL: $4: expected silence, heard peak $MAX, level $RMS" >&2
        FAILURES=$((FAILURES + 1))
    fi
}

# Start, then after 4 s a tone of our own into the sink.
start_then_tone() {
    xdotool mousemove $START click 1
    sleep 4
    paplay "$WORK/tone.wav"
}

START="687 61"
OPTIONS="687 109"

fresh_program
record "$WORK/start.wav" 5 xdotool mousemove $START click 1
expect_loud "$WORK/start.wav" 0.3 0.7 "the click of Start"
expect_loud "$WORK/start.wav" 2.5 2 "the match music, seconds later"

fresh_program
record "$WORK/options.wav" 4 xdotool mousemove $OPTIONS click 1
expect_loud "$WORK/options.wav" 1.5 2 "the options music while the panel is open"

sox -n -r 44100 -c 2 -b 16 "$WORK/tone.wav" synth 0.5 sine 440 vol 0.5
fresh_program 2.wav
record "$WORK/missing.wav" 1 start_then_tone
expect_silent "$WORK/missing.wav" 0 3.5 "everything, with a media file missing"
expect_loud "$WORK/missing.wav" 3.8 1.5 "the tone played into the sink after it"

e2e_finish
echo "sound: all checks passed"
