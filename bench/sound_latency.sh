#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a player hears, beside paplay: the real program on a private X server
# and a private sound server with a null sink, whose monitor is recorded.
#   effects: before each click paplay plays the same file (Data/1.wav), and
#     0.8 s later the click (Options and the options panel's OK in turn)
#     makes the game play it; the gap between the two onsets less 0.8 s is
#     the game's click-to-sound time beyond paplay's own, each click's when
#     beyond 50 ms. Also counted: the effects heard out of those asked for.
#   music: the match music from Start across its joint at 60 s; the longest
#     silence from 58 s to 62.5 s.
# Usage: bench/sound_latency.sh BUILD_DIR [EFFECTS]   (EFFECTS: 100)
#   SERVER=pulseaudio (default) or SERVER=pipewire (pipewire, wireplumber and
#   pipewire-pulse, with a null sink loaded through pipewire-pulse, on a
#   D-Bus session of their own, which wireplumber needs; tools/deps.sh
#   --bench installs them).
set -euo pipefail
if [ -z "${E2E_INSIDE:-}" ]; then
    E2E_INSIDE=1 exec xvfb-run -a -s '-screen 0 800x600x24 -noreset' "$0" "$@"
fi
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../tests/e2e/lib.sh"
BUILD=$(realpath "$1")
EFFECTS=${2:-100}
SERVER=${SERVER:-pulseaudio}
if [ "$SERVER" = pipewire ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
AUDIO="$PYTHON $HERE/../tests/e2e/audio.py"

e2e_setup "$BUILD/quellinor"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$WORK/Data"
cp "$BUILD"/Data/*.wav "$BUILD"/Data/*.mp3 "$WORK/Data/"
SERVERS=()
stop_servers() {
    e2e_stop
    for pid in "${SERVERS[@]}"; do kill "$pid" 2>/dev/null || true; done
    pulseaudio --kill 2>/dev/null || true
    rm -rf "$WORK"
}
trap stop_servers EXIT
case "$SERVER" in
    pulseaudio)
        pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:"$WORK/server.log" \
            --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
        ;;
    pipewire)
        pipewire >"$WORK/server.log" 2>&1 &
        SERVERS+=($!)
        sleep 0.5
        wireplumber >>"$WORK/server.log" 2>&1 &
        SERVERS+=($!)
        pipewire-pulse >>"$WORK/server.log" 2>&1 &
        SERVERS+=($!)
        ;;
    *) echo "SERVER is pulseaudio or pipewire" >&2; exit 2 ;;
esac
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
if [ "$SERVER" = pipewire ]; then
    pactl load-module module-null-sink sink_name=null >/dev/null
    sleep 0.5
fi
echo "server: $(pactl info | sed -n 's/^Server Name: //p')"

. "$HERE/../tests/e2e/sound_server.sh"  # record_start, record_stop

run_program() {  # settings line
    e2e_stop
    printf '%s\r\n' "$1" >"$WORK/Data/quellinor.cfg"
    e2e_start
    e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing"
}

# Effects: two players on 5 x 5, sound on, music off, no animation.
run_program 10010000
record_start "$WORK/effects.wav"
for i in $(seq "$EFFECTS"); do
    paplay "$WORK/Data/1.wav" &
    reference=$!
    sleep 0.8
    if [ $((i % 2)) -eq 1 ]; then
        xdotool mousemove 687 109 click 1  # Options
    else
        xdotool mousemove 657 422 click 1  # the options panel's OK
    fi
    sleep 0.8
    wait "$reference"
done
sleep 1
record_stop
# Each paplay onset is followed by the game's, about 0.8 s later.
$AUDIO onsets "$WORK/effects.wav" >"$WORK/onsets"
"$PYTHON" - "$WORK/onsets" "$EFFECTS" <<'PAIRS'
import statistics, sys
t = [float(line) for line in open(sys.argv[1])]
lags, i = [], 0
while i + 1 < len(t):
    if 0.5 < t[i + 1] - t[i] < 1.4:
        lags.append(1000 * (t[i + 1] - t[i] - 0.8))
        i += 2
    else:
        i += 1
print(f"effects heard: {len(lags)} of {sys.argv[2]} (onsets: {len(t)})")
if lags:
    print(f"click to sound beyond paplay, ms: median {statistics.median(lags):.0f}, "
          f"mean {statistics.mean(lags):.0f}, min {min(lags):.0f}, max {max(lags):.0f}")
    slow = sorted((lag for lag in lags if lag > 50), reverse=True)
    print(f"clicks beyond 50 ms: {len(slow)}" + (f" ({', '.join(f'{lag:.0f}' for lag in slow)})" if slow else ""))
PAIRS

# Music: two players, sound off, music on.
run_program 10001000
record_start "$WORK/music.wav"
xdotool mousemove 687 61 click 1  # Start
sleep 64
record_stop
begin=$($AUDIO onsets "$WORK/music.wav" | head -n 1)
from=$(awk -v b="$begin" 'BEGIN {print b + 58}')
to=$(awk -v b="$begin" 'BEGIN {print b + 62.5}')
echo "music: began at ${begin} s; longest silence from 58 s to 62.5 s: $($AUDIO silence "$WORK/music.wav" "$from" "$to") ms"
