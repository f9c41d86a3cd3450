#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a player hears, beside paplay: the real program on a private X server
# and a private sound server with a null sink, whose monitor is recorded
# (tests/e2e/record.py, which maps the wall clock to the recording).
#   effects: before each click paplay plays the same file (Data/1.wav), and
#     0.8 s later the click (Options and the options panel's OK in turn)
#     makes the game play it. The times of paplay's start and of each click
#     are taken on the recording's clock; each is paired with the first onset
#     after it (from 50 ms before, for the clock's error), within 500 ms, or
#     counted missing. A click's lag beyond paplay's is the game's lag (its
#     onset less the click) less paplay's (its onset less its start); the
#     first click of the run counts like any other and is also shown alone;
#     each click beyond 50 ms is listed.
#   music: the match music from Start: how long after the click it began
#     (beyond paplay's median lag), and across its joint at 60 s, the longest
#     silence from 58 s to 62.5 s.
# Usage: bench/sound_latency.sh BUILD_DIR [EFFECTS]   (EFFECTS: 100)
#   SERVER=pulseaudio (default) or SERVER=pipewire (pipewire, wireplumber and
#   pipewire-pulse, with a null sink loaded through pipewire-pulse, on a
#   D-Bus session of their own, which wireplumber needs; tools/deps.sh
#   --bench installs them).
#   RECORD_LATENCY=20 (default): the latency in ms the recorder asks the
#   server for. RECORD_LATENCY= (empty) asks for none, as on a desktop where
#   nothing records: then only the game keeps the server's output short (see
#   tests/e2e/first_sound.sh), and the recording's clock is only as good as
#   that: on PulseAudio a click heard late shows as missing, with when its
#   sound came; on PipeWire, whose recorder then gets its samples in large
#   pieces, most clicks cannot be placed at all.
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
: >"$WORK/times"
for i in $(seq "$EFFECTS"); do
    echo "paplay $EPOCHREALTIME" >>"$WORK/times"
    paplay "$WORK/Data/1.wav" &
    reference=$!
    sleep 0.8
    echo "click $EPOCHREALTIME" >>"$WORK/times"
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
$AUDIO onsets "$WORK/effects.wav" >"$WORK/onsets"
"$PYTHON" - "$HERE/../tests/e2e" "$WORK/effects.wav" "$WORK/times" "$WORK/onsets" <<'PAIRS' | tee "$WORK/effects.txt"
import statistics, sys
sys.path.insert(0, sys.argv[1])
import record
arrivals = record.load_clock(sys.argv[2])
onsets = [float(line) for line in open(sys.argv[4])]
EARLY, WITHIN = 0.050, 0.500

def heard(at):
    """The first onset from EARLY before the recording's time `at` on, within WITHIN."""
    after = [t for t in onsets if t >= at - EARLY]
    return after[0] if after and after[0] < at + WITHIN else None

paplays, clicks = [], []
for line in open(sys.argv[3]):
    what, wall = line.split()
    at = record.place(arrivals, float(wall))
    (paplays if what == "paplay" else clicks).append((at, heard(at)))
reference = [1000 * (on - at) for at, on in paplays if on is not None]
beyond, missing = [], []
for n, ((p_at, p_on), (c_at, c_on)) in enumerate(zip(paplays, clicks), 1):
    if c_on is None:
        missing.append(n)
        continue
    game = 1000 * (c_on - c_at)
    own = 1000 * (p_on - p_at) if p_on is not None else statistics.median(reference)
    beyond.append((n, game - own, game, own))
print(f"effects heard: {len(beyond)} of {len(clicks)} (onsets: {len(onsets)}; "
      f"paplay heard: {len(reference)} of {len(paplays)})")
print(f"missing (no onset within {WITHIN * 1000:.0f} ms of the click): {len(missing)}"
      + (f" (clicks {', '.join(map(str, missing))})" if missing else ""))
if reference:
    print(f"paplay's lag, ms: median {statistics.median(reference):.0f}, "
          f"min {min(reference):.0f}, max {max(reference):.0f}")
if beyond:
    lags = [b for _, b, _, _ in beyond]
    print(f"click to sound beyond paplay, ms: median {statistics.median(lags):.0f}, "
          f"mean {statistics.mean(lags):.0f}, min {min(lags):.0f}, max {max(lags):.0f}")
    slow = sorted(((b, n) for n, b, _, _ in beyond if b > 50), reverse=True)
    print(f"clicks beyond 50 ms: {len(slow)}"
          + (f" ({', '.join(f'click {n}: {b:.0f}' for b, n in slow)})" if slow else ""))
if clicks:
    if clicks[0][1] is None:
        # How late it was, if it came before paplay's next start.
        until = paplays[1][0] if len(paplays) > 1 else float("inf")
        later = [t for t in onsets if clicks[0][0] <= t < until]
        print("first click: missing" + (f" (an onset {1000 * (later[0] - clicks[0][0]):.0f} ms "
                                        "after it, before paplay's next start)" if later else ""))
    else:
        n, b, game, own = beyond[0]
        print(f"first click: {b:.0f} ms beyond paplay's lag (the game's {game:.0f} ms, "
              f"paplay's {own:.0f} ms)")
PAIRS

# Music: two players, sound off, music on.
run_program 10001000
record_start "$WORK/music.wav"
started=$EPOCHREALTIME
xdotool mousemove 687 61 click 1  # Start
sleep 64
record_stop
begin=$($AUDIO onsets "$WORK/music.wav" | sed -n 1p)  # sed reads to the end: no broken pipe
from=$(awk -v b="$begin" 'BEGIN {print b + 58}')
to=$(awk -v b="$begin" 'BEGIN {print b + 62.5}')
after=$(awk -v b="$begin" -v s="$("$PYTHON" "$HERE/../tests/e2e/record.py" place "$WORK/music.wav" "$started")" \
    'BEGIN {printf "%.0f", 1000 * (b - s)}')
paplay_lag=$(sed -n "s/^paplay's lag, ms: median \([-0-9]*\),.*/\1/p" "$WORK/effects.txt")
echo "music: began ${after} ms after Start (beyond paplay's median lag: $((after - ${paplay_lag:-0})) ms);" \
    "longest silence from 58 s to 62.5 s: $($AUDIO silence "$WORK/music.wav" "$from" "$to") ms"
