#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The first sound of a run is heard on time: the first click's effect, and
# the match music after the first Start, each within 200 ms of paplay's lag
# (a generous bound for a busy machine; bench/sound_latency.sh holds the goal
# of 50 ms). Recorded from a private sound server's null sink, in two starts:
#   user: as a new user's, the way the first sound was found a second late:
#     a bare X server (no xvfb-run, no xauth), the sound server in the
#     foreground, the program and a copy of Data/ in a fresh folder, started
#     from that folder, and a recorder that asks for no latency of its own.
#     Then nothing but the game keeps the server's output short: PulseAudio's
#     null sink works up to two seconds ahead, and a stream opened by the
#     first click was heard about 1.1 s late.
#   bench: as bench/sound_latency.sh has it: xvfb-run, the server
#     daemonized, the recorder at 20 ms.
# Each sound: paplay plays Data/1.wav, and 0.8 s later a click asks the game
# for its sound. The game's lag beyond paplay's is the gap between the two
# onsets in the recording less the gap between paplay's start and the click
# on the wall clock.
# Usage: first_sound.sh PROGRAM (the sounds are taken from the Data folder
# beside PROGRAM).
set -euo pipefail
if [ -z "${FIRST_SOUND_START:-}" ]; then
    status=0
    FIRST_SOUND_START=user "$0" "$@" || status=1
    FIRST_SOUND_START=bench E2E_INSIDE=1 \
        xvfb-run -a -s '-screen 0 800x600x24 -noreset' "$0" "$@" || status=1
    [ "$status" -eq 0 ] && echo "first sound: all checks passed"
    exit "$status"
fi
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/sound_server.sh"
AUDIO="$PYTHON $(cd "$(dirname "$0")" && pwd)/audio.py"
MEDIA=$(cd "$(dirname "$1")" && pwd)/Data

e2e_setup "$1"
mkdir "$WORK/Data"
cp "$MEDIA"/*.wav "$MEDIA"/*.mp3 "$WORK/Data/"

if [ "$FIRST_SOUND_START" = user ]; then
    export XDG_RUNTIME_DIR="$WORK/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    pulseaudio -n --load=module-null-sink --load=module-native-protocol-unix \
        --exit-idle-time=-1 --daemonize=no --log-target=file:"$WORK/pulse.log" &
    SERVER=$!
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$WORK/display" \
        >/dev/null 2>&1 &
    X_SERVER=$!
    trap 'e2e_stop; kill "$SERVER" "$X_SERVER" 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT
    for _ in $(seq 100); do grep -q . "$WORK/display" 2>/dev/null && break; sleep 0.1; done
    DISPLAY=:$(head -n 1 "$WORK/display")
    export DISPLAY
    unset XAUTHORITY
    RECORD_LATENCY=
    # Started from its own folder, as a player starts a download.
    cd "$WORK"
else
    sound_server_start
    RECORD_LATENCY=20
fi
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

# A fresh start with the given settings: once its window shows, as
# each harness had it.
fresh_start() {  # setting...
    e2e_stop
    e2e_settings "$@"
    e2e_start
    if [ "$FIRST_SOUND_START" = user ]; then
        sleep 1.5
    else
        e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"
    fi
}

# paplay, then 0.8 s later a click at (x, y); checks the game's sound for it
# came within 200 ms of paplay's lag.
expect_on_time() {  # what x y
    local paplay_at click_at onsets lag
    record_start "$WORK/sound.wav"
    paplay_at=$EPOCHREALTIME
    paplay "$WORK/Data/1.wav" &
    sleep 0.8
    click_at=$EPOCHREALTIME
    xdotool mousemove "$2" "$3" click 1
    sleep 2.5
    wait $!
    record_stop
    onsets=$($AUDIO onsets "$WORK/sound.wav" | tr '\n' ' ')
    # paplay's onset, then the first after its 0.42 s of sound: the game's.
    lag=$(awk -v p="$paplay_at" -v c="$click_at" -v list="$onsets" 'BEGIN {
        n = split(list, t, " ")
        for (i = 2; i <= n; ++i) if (t[i] > t[1] + 0.45) {
            printf "%.0f", 1000 * ((t[i] - t[1]) - (c - p)); exit
        }
    }')
    if [ -z "$lag" ]; then
        echo "FAIL: $FIRST_SOUND_START start: $1 not heard within 2.5 s (onsets: $onsets)" >&2
        FAILURES=$((FAILURES + 1))
        return
    fi
    echo "$FIRST_SOUND_START start: $1 heard $lag ms after paplay's lag"
    SEEN="$lag ms"
    expect "$FIRST_SOUND_START start: $1 within 200 ms of paplay's lag" \
        awk -v lag="$lag" 'BEGIN {exit !(lag <= 200)}'
}

# The first click of a run: Options, sound on, music off (the settings of
# the hand measurement; the bench's table is 5 x 5).
if [ "$FIRST_SOUND_START" = user ]; then
    fresh_start mode=two-players size=7 animation=off
else
    fresh_start mode=two-players size=5 animation=off
fi
expect_on_time "the first click's effect" 687 109
e2e_shot

# The first music of a run: Start, with music on and sound off.
fresh_start mode=two-players size=5 sound=off music=on animation=off
expect_on_time "the match music after the first Start" 687 61
e2e_shot

e2e_finish
