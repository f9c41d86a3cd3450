#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game beside a bare Qt 6 program (bench/bare_window.cpp), in one run:
# launch to first window, CPU while idle at the start screen, during a
# two-player 5 x 5 match and during a 7 x 7 match against the computer, and
# peak memory. Each program runs on a private 800 x 600 X server of its own
# (Xvfb), so that neither covers the other; the CPU of both is measured over
# the same seconds, so that both see the same load.
#
# Usage: bench/compare_start.sh [BUILD_DIR]
#   BUILD_DIR: a Release build with the tests on (default: build).
#   LAUNCHES=5 IDLE_SECONDS=10 in the environment change the counts.
# Needs Xvfb, xdotool and ImageMagick's import (the end-to-end tests' set),
# and PulseAudio: both programs play through a private sound server with a
# null sink, as on a desktop, where a sound server is always there.
#
# Launch: from the fork to the first window mapped on the screen, measured by
# bench/launch_probe.cpp, and the CPU time used until then, which a busy
# machine disturbs less; the median of LAUNCHES launches of each, after one
# launch of each that is not counted (it fills the file cache).
# CPU: utime + stime of all threads from /proc/PID/stat, as a percentage of
# one core over IDLE_SECONDS of wall-clock time.
# Peak RSS: VmHWM from /proc/PID/status at the end of each stage.
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
GAME=$BUILD/quellinor
BARE=$BUILD/bench/quellinor_bare_window
PROBE=$BUILD/bench/quellinor_launch_probe
LAUNCHES=${LAUNCHES:-5}
IDLE_SECONDS=${IDLE_SECONDS:-10}
for file in "$GAME" "$BARE" "$PROBE" "$BUILD/Data/music.mp3"; do
    [ -e "$file" ] || { echo "missing $file: build $BUILD first" >&2; exit 1; }
done
for tool in Xvfb xdotool import pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

WORK=$(mktemp -d)
X_SERVERS=()
GAME_PID=
BARE_PID=
cleanup() {
    for pid in $GAME_PID $BARE_PID "${X_SERVERS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    pulseaudio --kill 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:"$WORK/pulse.log" \
    --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

# A private X server; sets DISPLAY_NUMBER.
start_x() {  # name
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$WORK/$1.display" >/dev/null 2>&1 &
    X_SERVERS+=($!)
    for _ in $(seq 100); do
        if grep -q . "$WORK/$1.display" 2>/dev/null; then
            DISPLAY_NUMBER=$(head -n1 "$WORK/$1.display")
            return 0
        fi
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
    exit 1
}
start_x game
GAME_X=$DISPLAY_NUMBER
start_x bare
BARE_X=$DISPLAY_NUMBER

# The game's folder as a first download has it: the program, its Data/ and
# the given settings line, or no settings file at all.
fresh_game_folder() {  # name [settings]
    local folder=$WORK/$1
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$GAME" "$folder/quellinor"
    cp -r "$BUILD/Data" "$folder/Data"
    rm -f "$folder/Data/quellinor.cfg"
    if [ -n "${2:-}" ]; then
        printf '%s\r\n' "$2" >"$folder/Data/quellinor.cfg"
    fi
    echo "$folder/quellinor"
}

# Starts a program under the probe and waits for its first window. Sets PID,
# LAUNCH_MS and LAUNCH_CPU_MS.
launch() {  # display program [arguments...]
    local answer=$WORK/answer
    rm -f "$answer"
    mkfifo "$answer"
    DISPLAY=:$1 "$PROBE" 20000 "${@:2}" >"$answer" 2>>"$WORK/stderr" &
    read -r PID LAUNCH_MS LAUNCH_CPU_MS <"$answer"
    if [ "$LAUNCH_MS" = "-1" ]; then
        echo "$2 showed no window" >&2
        cat "$WORK/stderr" >&2
        exit 1
    fi
}

stop() {  # pid
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

cpu_ticks() {  # pid: utime + stime, after the name in parentheses
    sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}
peak_rss_mb() {  # pid
    awk '/^VmHWM:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"
}
now_ns() { date +%s%N; }
TICKS_PER_SECOND=$(getconf CLK_TCK)

# CPU of the game and the bare program over IDLE_SECONDS, with the game's
# clicks given as "SECONDS x y" lines on stdin done on the way. Sets GAME_CPU
# and BARE_CPU (per cent of one core).
measure_cpu() {  # game_pid bare_pid
    local game0 bare0 start clicks=() line at x y elapsed
    while read -r line; do clicks+=("$line"); done
    game0=$(cpu_ticks "$1")
    bare0=$(cpu_ticks "$2")
    start=$(now_ns)
    for line in "${clicks[@]}"; do
        read -r at x y <<<"$line"
        sleep "$(awk -v at="$at" -v ns="$(($(now_ns) - start))" 'BEGIN {w = at - ns / 1e9; print (w > 0 ? w : 0)}')"
        DISPLAY=:$GAME_X xdotool mousemove "$x" "$y" click 1
    done
    sleep "$(awk -v s="$IDLE_SECONDS" -v ns="$(($(now_ns) - start))" 'BEGIN {w = s - ns / 1e9; print (w > 0 ? w : 0)}')"
    elapsed=$(($(now_ns) - start))
    GAME_CPU=$(awk -v t="$(($(cpu_ticks "$1") - game0))" -v hz="$TICKS_PER_SECOND" -v ns="$elapsed" \
        'BEGIN {printf "%.2f", 100 * t / hz / (ns / 1e9)}')
    BARE_CPU=$(awk -v t="$(($(cpu_ticks "$2") - bare0))" -v hz="$TICKS_PER_SECOND" -v ns="$elapsed" \
        'BEGIN {printf "%.2f", 100 * t / hz / (ns / 1e9)}')
}

# The colour of the game's screen pixel (x, y), as "r,g,b".
game_pixel() {
    DISPLAY=:$GAME_X import -window root -crop "1x1+$1+$2" -depth 8 rgb:- | od -An -tu1 |
        awk '{printf "%s,%s,%s", $1, $2, $3}'
}
await_pixel() {  # x y r,g,b what
    for _ in $(seq 100); do
        [ "$(game_pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.1
    done
    echo "the game did not show $4" >&2
    exit 1
}
# The board area stands at (8, 2) on the 800 x 600 screen.
centre() { echo $((8 + 80 * $1 - 40)) $((2 + 80 * $2 - 40)); }
click() { DISPLAY=:$GAME_X xdotool mousemove "$1" "$2" click 1; }
START_BUTTON="687 61"
START_COLOUR=164,125,196
GREEN=99,255,99

# 1. Launch, then the start screen of a first run.
game_launch=()
bare_launch=()
game_launch_cpu=()
bare_launch_cpu=()
for round in $(seq 0 "$LAUNCHES"); do
    [ -n "$BARE_PID" ] && stop "$BARE_PID"
    [ -n "$GAME_PID" ] && stop "$GAME_PID"
    BARE_PID= GAME_PID=
    launch "$BARE_X" "$BARE" "$BUILD/Data/1.wav"
    BARE_PID=$PID
    if [ "$round" -gt 0 ]; then
        bare_launch+=("$LAUNCH_MS")
        bare_launch_cpu+=("$LAUNCH_CPU_MS")
    fi
    launch "$GAME_X" "$(fresh_game_folder start)"
    GAME_PID=$PID
    if [ "$round" -gt 0 ]; then
        game_launch+=("$LAUNCH_MS")
        game_launch_cpu+=("$LAUNCH_CPU_MS")
    fi
done
GAME_LAUNCH=$(printf '%s\n' "${game_launch[@]}" | median)
BARE_LAUNCH=$(printf '%s\n' "${bare_launch[@]}" | median)
GAME_LAUNCH_CPU=$(printf '%s\n' "${game_launch_cpu[@]}" | median)
BARE_LAUNCH_CPU=$(printf '%s\n' "${bare_launch_cpu[@]}" | median)
await_pixel $START_BUTTON $START_COLOUR "the Start button"
sleep 3  # the panels slide in
measure_cpu "$GAME_PID" "$BARE_PID" </dev/null
START_GAME_CPU=$GAME_CPU START_BARE_CPU=$BARE_CPU
START_GAME_RSS=$(peak_rss_mb "$GAME_PID") START_BARE_RSS=$(peak_rss_mb "$BARE_PID")
stop "$GAME_PID"
GAME_PID=

# 2. Two players on 5 x 5 with music: Start and a couple of moves, then the
# match waits for the next one.
launch "$GAME_X" "$(fresh_game_folder two 10001000)"
GAME_PID=$PID
await_pixel $START_BUTTON $START_COLOUR "the Start button"
click $START_BUTTON
await_pixel $(centre 1 1) $GREEN "green's opening ball"
click $(centre 1 1)
click $(centre 2 2)
await_pixel $(centre 2 2) $GREEN "green's copy to (2, 2)"
click $(centre 5 1)
click $(centre 5 3)
await_pixel $(centre 5 3) 255,99,99 "red's jump to (5, 3)"
sleep 1
measure_cpu "$GAME_PID" "$BARE_PID" </dev/null
TWO_GAME_CPU=$GAME_CPU TWO_BARE_CPU=$BARE_CPU
TWO_GAME_RSS=$(peak_rss_mb "$GAME_PID") TWO_BARE_RSS=$(peak_rss_mb "$BARE_PID")
stop "$GAME_PID"
GAME_PID=

# 3. Against the "Easy" computer on 7 x 7: Start, then two green copies
# inside the measured seconds, each answered by the computer.
launch "$GAME_X" "$(fresh_game_folder computer 22010000)"
GAME_PID=$PID
await_pixel $START_BUTTON $START_COLOUR "the Start button"
click $START_BUTTON
await_pixel $(centre 1 1) $GREEN "green's opening ball"
sleep 1
measure_cpu "$GAME_PID" "$BARE_PID" <<EOF
0 $(centre 1 1)
0.3 $(centre 2 2)
5 $(centre 7 7)
5.3 $(centre 6 6)
EOF
COMPUTER_GAME_CPU=$GAME_CPU COMPUTER_BARE_CPU=$BARE_CPU
COMPUTER_GAME_RSS=$(peak_rss_mb "$GAME_PID") COMPUTER_BARE_RSS=$(peak_rss_mb "$BARE_PID")
# The clicks must have made moves: green's copies stand where they went.
await_pixel $(centre 2 2) $GREEN "green's copy to (2, 2)"
await_pixel $(centre 6 6) $GREEN "green's copy to (6, 6)"
stop "$GAME_PID"
GAME_PID=

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
# A row of the table; a goal ("ratio" or "game", and the most it may be) is
# marked as met or not.
row() {  # what game bare [ratio|game limit]
    local r verdict=""
    r=$(ratio "$2" "$3")
    if [ -n "${4:-}" ]; then
        local value=$2
        [ "$4" = ratio ] && value=$r
        verdict=$(awk -v v="$value" -v l="$5" -v what="$4" \
            'BEGIN {printf "%s <= %s: %s", what, l, (v <= l ? "met" : "NOT met")}')
    fi
    printf '%-38s %9s %9s %7s   %s\n' "$1" "$2" "$3" "$r" "$verdict"
}
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-38s %9s %9s %7s   %s\n' "" game bare ratio goal
row "launch to first window (ms, median)" "$GAME_LAUNCH" "$BARE_LAUNCH" ratio 1.20
row "CPU used until then (ms, median)" "$GAME_LAUNCH_CPU" "$BARE_LAUNCH_CPU"
row "CPU idle at the start screen (%)" "$START_GAME_CPU" "$START_BARE_CPU" game 0.3
row "CPU two-player 5 x 5 match (%)" "$TWO_GAME_CPU" "$TWO_BARE_CPU"
row "CPU 7 x 7 match against computer (%)" "$COMPUTER_GAME_CPU" "$COMPUTER_BARE_CPU" game 1.0
row "peak RSS, start screen (MB)" "$START_GAME_RSS" "$START_BARE_RSS" ratio 1.15
row "peak RSS, two-player match (MB)" "$TWO_GAME_RSS" "$TWO_BARE_RSS" ratio 1.15
row "peak RSS, match against computer (MB)" "$COMPUTER_GAME_RSS" "$COMPUTER_BARE_RSS" ratio 1.15
echo "launches (ms): game ${game_launch[*]}; bare ${bare_launch[*]}"
echo "their CPU (ms): game ${game_launch_cpu[*]}; bare ${bare_launch_cpu[*]}"
