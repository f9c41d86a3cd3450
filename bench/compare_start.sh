#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game beside the text floor (bench/text_floor.cpp: one QLabel, one
# QPushButton, no timer), in one run: launch to the first window and to the
# first frame, CPU and wake-ups of the main thread while idle on each screen,
# peak memory at the start screen and the memory left after ten reviews.
# Each program runs on a private 800 x 600 X server of its own (Xvfb), so
# that neither covers the other; both are measured over the same seconds, so
# that both see the same load. Run it pinned to two cores, as the goals are
# stated: taskset -c 2,3 bench/compare_start.sh build-rel
#
# Usage: bench/compare_start.sh [BUILD_DIR]
#   BUILD_DIR: a Release build with the tests on (default: build).
#   LAUNCHES=9 IDLE_SECONDS=10 REVIEWS=10 in the environment change the counts.
# Needs Xvfb (with its DAMAGE extension), xdotool and PulseAudio: the game
# plays through a private sound server with a null sink, as on a desktop.
#
# Launch: bench/launch_probe.cpp forks the program and reports the map of its
# first window and its first frame (the Start button's colour at (687, 61),
# which the floor's label shows too), watched through X damage events, with
# the CPU time used until then; launches of the two alternate, one of each
# uncounted first (it fills the file cache), and the medians are taken.
# Idle: utime + stime of all threads from /proc/PID/stat, as a percentage of
# one core, and the context switches of the main thread (a wake-up each) from
# /proc/PID/task/PID/status, per second, over IDLE_SECONDS.
# Memory: VmHWM and VmRSS from /proc/PID/status.
set -euo pipefail

BUILD=$(cd "${1:-build}" && pwd)
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
GAME=$BUILD/quellinor
FLOOR=$BUILD/bench/quellinor_text_floor
PROBE=$BUILD/bench/quellinor_launch_probe
RECORD=$SOURCE/tests/e2e/data/against-easy.txt
LAUNCHES=${LAUNCHES:-9}
IDLE_SECONDS=${IDLE_SECONDS:-10}
REVIEWS=${REVIEWS:-10}
for file in "$GAME" "$FLOOR" "$PROBE" "$BUILD/Data/music.mp3" "$RECORD"; do
    [ -e "$file" ] || { echo "missing $file: build $BUILD first" >&2; exit 1; }
done
for tool in Xvfb xdotool pulseaudio pactl; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

WORK=$(mktemp -d)
X_SERVERS=()
GAME_PID=
FLOOR_PID=
cleanup() {
    for pid in $GAME_PID $FLOOR_PID "${X_SERVERS[@]}"; do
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
start_x floor
FLOOR_X=$DISPLAY_NUMBER

# The game's folder as a first download has it: the program, its media in
# Data/ with the record of one match against "Easy", and the given settings
# line, or no settings file at all (nor a match kept from an earlier run).
fresh_game_folder() {  # name [settings]
    local folder=$WORK/$1
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$GAME" "$folder/quellinor"
    mkdir -p "$folder/Data/records"
    cp "$BUILD"/Data/*.wav "$BUILD"/Data/*.mp3 "$folder/Data/"
    cp "$RECORD" "$folder/Data/records/2027-01-02-142000.txt"
    if [ -n "${2:-}" ]; then
        printf '%s\r\n' "$2" >"$folder/Data/quellinor.cfg"
    fi
    echo "$folder/quellinor"
}

START_PIXEL="687 61 164,125,196"  # the Start button, drawn
# Starts a program under the probe and waits for its first frame. Sets PID,
# MAP_MS, FRAME_MS and FRAME_CPU_MS.
launch() {  # display program [arguments...]
    local answer=$WORK/answer
    rm -f "$answer"
    mkfifo "$answer"
    # shellcheck disable=SC2086
    DISPLAY=:$1 "$PROBE" 20000 $START_PIXEL "${@:2}" >"$answer" 2>>"$WORK/stderr" &
    read -r PID MAP_MS FRAME_MS FRAME_CPU_MS <"$answer"
    if [ "$FRAME_MS" = "-1.0" ]; then
        echo "$2 showed no first frame" >&2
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
main_switches() {  # pid: the main thread's context switches
    awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$1/task/$1/status"
}
status_mb() {  # pid field
    awk -v f="$2:" '$1 == f {printf "%.1f", $2 / 1024}' "/proc/$1/status"
}
now_ns() { date +%s%N; }
TICKS_PER_SECOND=$(getconf CLK_TCK)

# CPU (per cent of one core) and main-thread wake-ups a second of the game
# and the floor over the same IDLE_SECONDS. Sets GAME_CPU, FLOOR_CPU,
# GAME_WAKES and FLOOR_WAKES.
measure_idle() {
    local game0 floor0 gsw0 fsw0 start elapsed
    game0=$(cpu_ticks "$GAME_PID") floor0=$(cpu_ticks "$FLOOR_PID")
    gsw0=$(main_switches "$GAME_PID") fsw0=$(main_switches "$FLOOR_PID")
    start=$(now_ns)
    sleep "$IDLE_SECONDS"
    elapsed=$(($(now_ns) - start))
    per_second() {  # count scale
        awk -v n="$1" -v ns="$elapsed" -v k="$2" 'BEGIN {printf "%.2f", k * n / (ns / 1e9)}'
    }
    local cpu_scale
    cpu_scale=$(awk -v hz="$TICKS_PER_SECOND" 'BEGIN {print 100 / hz}')
    GAME_CPU=$(per_second $(($(cpu_ticks "$GAME_PID") - game0)) "$cpu_scale")
    FLOOR_CPU=$(per_second $(($(cpu_ticks "$FLOOR_PID") - floor0)) "$cpu_scale")
    GAME_WAKES=$(per_second $(($(main_switches "$GAME_PID") - gsw0)) 1)
    FLOOR_WAKES=$(per_second $(($(main_switches "$FLOOR_PID") - fsw0)) 1)
}

click() { DISPLAY=:$GAME_X xdotool mousemove "$1" "$2" click 1; }
key() { DISPLAY=:$GAME_X xdotool key "$1"; }
park() { DISPLAY=:$GAME_X xdotool mousemove 600 580; }
START_BUTTON="687 61"
HELP_BUTTON="687 471"
# The board area stands at (8, 2) on the 800 x 600 screen.
centre() { echo $((8 + 80 * $1 - 40)) $((2 + 80 * $2 - 40)); }

ROWS=()
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
# A row of the table; a goal ("ratio" or "game", and the most it may be) is
# marked as met or not, and by how much not.
row() {  # what game floor [ratio|game limit]
    local r verdict=""
    r=$(ratio "$2" "$3")
    if [ -n "${4:-}" ]; then
        local value=$2
        [ "$4" = ratio ] && value=$r
        verdict=$(awk -v v="$value" -v l="$5" -v what="$4" \
            'BEGIN {if (v <= l) printf "%s <= %s: met", what, l;
                    else printf "%s <= %s: NOT met (%.0f %% over)", what, l, 100 * (v / l - 1)}')
    fi
    ROWS+=("$(printf '%-52s %9s %9s %7s   %s' "$1" "$2" "$3" "$r" "$verdict")")
}
idle_rows() {  # screen
    measure_idle
    row "CPU idle, $1 (%)" "$GAME_CPU" "$FLOOR_CPU" game 0.3
    if [ "$1" = "start screen" ]; then
        row "wake-ups/s of the main thread, $1" "$GAME_WAKES" "$FLOOR_WAKES" game 10
    else
        row "wake-ups/s of the main thread, $1" "$GAME_WAKES" "$FLOOR_WAKES"
    fi
}

# 1. Launches, the two programs in turn.
game_map=() floor_map=() game_frame=() floor_frame=() game_cpu=() floor_cpu=()
for round in $(seq 0 "$LAUNCHES"); do
    [ -n "$FLOOR_PID" ] && stop "$FLOOR_PID"
    [ -n "$GAME_PID" ] && stop "$GAME_PID"
    FLOOR_PID= GAME_PID=
    launch "$FLOOR_X" "$FLOOR"
    FLOOR_PID=$PID
    if [ "$round" -gt 0 ]; then
        floor_map+=("$MAP_MS") floor_frame+=("$FRAME_MS") floor_cpu+=("$FRAME_CPU_MS")
    fi
    launch "$GAME_X" "$(fresh_game_folder start)"
    GAME_PID=$PID
    if [ "$round" -gt 0 ]; then
        game_map+=("$MAP_MS") game_frame+=("$FRAME_MS") game_cpu+=("$FRAME_CPU_MS")
    fi
done
med() { printf '%s\n' "$@" | median; }
row "launch to the first window mapped (ms)" "$(med "${game_map[@]}")" "$(med "${floor_map[@]}")"
row "launch to the first frame (ms)" "$(med "${game_frame[@]}")" "$(med "${floor_frame[@]}")" ratio 1.3
row "CPU until the first frame (ms)" "$(med "${game_cpu[@]}")" "$(med "${floor_cpu[@]}")"

# 2. The start screen of a first run, at rest once the panels have slid in.
sleep 3
park
idle_rows "start screen"
START_RSS=$(status_mb "$GAME_PID" VmRSS)
row "peak RSS at the start screen (MB)" "$(status_mb "$GAME_PID" VmHWM)" \
    "$(status_mb "$FLOOR_PID" VmHWM)" ratio 1.25

# 3. The help screen, once it has slid in; the statistics.
click $HELP_BUTTON
sleep 3
park
idle_rows "help screen"
key Return
sleep 2
key s
sleep 1
idle_rows "statistics"
key Return
sleep 1

# 4. The review of the record, once its analysis is done; then nine more,
# and the memory they leave at the start screen.
for review in $(seq 1 "$REVIEWS"); do
    key r
    sleep 4  # 72 moves rated on two cores take about 2 s
    [ "$review" -eq 1 ] && idle_rows "review after its analysis"
    key Return
    sleep 0.5
done
sleep 1
row "RSS after $REVIEWS reviews / at the start screen (MB)" "$(status_mb "$GAME_PID" VmRSS)" \
    "$START_RSS" ratio 1.3

# 5. After a sound: the start screen again, after a click on Options.
click 687 105
sleep 1
click 687 105
sleep 2
idle_rows "start screen after a sound"
stop "$GAME_PID"
GAME_PID=

# 6. Two players on 5 x 5 waiting for green's click; a timed match (one
# minute) between two steps of its clock.
for match in "waiting for a click:10010010" "timed, its clock running:10110010"; do
    launch "$GAME_X" "$(fresh_game_folder match "${match#*:}")"
    GAME_PID=$PID
    click $START_BUTTON
    sleep 2
    if [ "${match#*:}" = 10110010 ]; then
        click $(centre 1 1)  # the clock runs from the first click
    fi
    park
    sleep 1
    idle_rows "match ${match%%:*}"
    stop "$GAME_PID"
    GAME_PID=
done

echo "machine: $(nproc) cores usable, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-52s %9s %9s %7s   %s\n' "" game floor ratio goal
printf '%s\n' "${ROWS[@]}"
echo "first frames (ms): game ${game_frame[*]}; floor ${floor_frame[*]}"
