#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a player hears, recorded from a private sound server with a null sink:
# the click of Start and then the match music; the options music while the
# options panel is open; nothing at all with one media file missing.
# Usage: sound.sh PROGRAM (runs itself on a private X server; the sounds are
# taken from the Data folder beside PROGRAM).
if [ -z "${E2E_INSIDE:-}" ]; then
    E2E_INSIDE=1 exec xvfb-run -a -s '-screen 0 800x600x24 -noreset' "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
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
    printf '10011000\r\n' >"$WORK/Data/quellinor.cfg"
    e2e_start
    e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"
}

# Records the sink for $2 seconds into $1 while the commands that follow run.
record() {  # file seconds command...
    local file=$1 seconds=$2
    shift 2
    record_start "$file"
    "$@"
    sleep "$seconds"
    record_stop
}

# The loudest sample and the average level of seconds $2 ... $2 + $3 of $1.
level() {  # file from length
    sox "$1" -n trim "$2" "$3" stat 2>&1 | awk '/Maximum amplitude/ {max = $3} /RMS +amplitude/ {rms = $3} END {print max, rms}'
}

expect_loud() {  # file from length what
    local max rms
    read -r max rms <<<"$(level "$1" "$2" "$3")"
    if ! awk -v m="$max" -v r="$rms" 'BEGIN {exit !(m > 0.1 && r > 0.01)}'; then
        echo "FAIL: $4: expected sound, heard peak $max, level $rms" >&2
        FAILURES=$((FAILURES + 1))
    fi
}

expect_silent() {  # file from length what
    local max rms
    read -r max rms <<<"$(level "$1" "$2" "$3")"
    if ! awk -v m="$max" 'BEGIN {exit !(m < 0.001)}'; then
        echo "FAIL: $4: expected silence, heard peak $max, level $rms" >&2
        FAILURES=$((FAILURES + 1))
    fi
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

fresh_program 2.wav
record "$WORK/missing.wav" 4 xdotool mousemove $START click 1
expect_silent "$WORK/missing.wav" 0 3.5 "everything, with a media file missing"

e2e_finish
echo "sound: all checks passed"
