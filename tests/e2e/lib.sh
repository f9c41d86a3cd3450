# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for the end-to-end tests: they run the real program on a private
# X server, click and type with xdotool and read pixels from screenshots.
# Each test runs the program from a folder of its own, so that it starts like
# a fresh download: no settings file yet.
#
# Every test's X server runs with -noreset: by default Xvfb starts afresh
# whenever its last client leaves, and a program that connects during that
# moment (as when xdotool, polling for the window, was the last client)
# finds no display.

set -euo pipefail

# Runs the calling script again on a private X server of the given size
# (800 x 600 unless given), with the same arguments; on that server it
# returns at once. Called first thing, before any other work is done twice.
e2e_on_virtual_display() {  # [WIDTHxHEIGHT] argument...
    local size=800x600
    if [[ ${1:-} =~ ^[0-9]+x[0-9]+$ ]]; then
        size=$1
        shift
    fi
    if [ -n "${E2E_INSIDE:-}" ]; then
        [ -z "${E2E_ON_BUS:-}" ] || e2e_enable_accessibility
        return 0
    fi
    if [ -n "${E2E_SESSION_BUS:-}" ] && [ -z "${E2E_ON_BUS:-}" ]; then
        E2E_ON_BUS=1 exec dbus-run-session -- "$0" "$@"
    fi
    E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$0" "$@"
}

# With E2E_SESSION_BUS set, or for a test that calls this before the call
# above, the program runs as on a desktop: on a private session bus of its
# own (dbus-run-session) with the accessibility bus, which the bus starts
# (at-spi-bus-launcher) when the accessibility is switched on, as a screen
# reader does.
e2e_on_session_bus() {  # argument...
    [ -z "${E2E_ON_BUS:-}" ] || return 0
    E2E_ON_BUS=1 exec dbus-run-session -- "$0" "$@"
}

e2e_enable_accessibility() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
}

e2e_setup() {  # program
    WORK=$(mktemp -d)
    trap 'e2e_stop; rm -rf "$WORK"' EXIT
    cp "$1" "$WORK/quellinor"
    e2e_game_name "$1"
}

# The game's window is found by the game's name, which the program prints as
# the first word of its --version: the tests take it from there rather than
# repeat it. Leaves it in GAME_NAME.
e2e_game_name() {  # program
    local version
    version=$("$1" --version) || { echo "$1 --version failed" >&2; exit 1; }
    GAME_NAME=${version%% *}
    [ -n "$GAME_NAME" ] || { echo "$1 --version printed no name" >&2; exit 1; }
}

# The settings file's line as the game writes it, eight digits and CR LF,
# from settings by name; those not named are at the game's default (*):
#   mode=two-players|easy*|normal|hard  size=5|6*|7  time=1|3|5|7|10|none*
#   sound=on*|off  music=on|off*  colours=plain*|random  animation=on*|off
#   style=default*|holed|mystic|none
# Against the computer the game plays, and so writes, 7 x 7 whatever the size.
settings_line() {  # name=value...
    local mode=2 size=1 time=0 sound=1 music=0 colours=0 animation=1 style=0 setting
    for setting in "$@"; do
        case $setting in
            mode=two-players) mode=1 ;;
            mode=easy) mode=2 ;;
            mode=normal) mode=3 ;;
            mode=hard) mode=4 ;;
            size=[567]) size=$((${setting#size=} - 5)) ;;
            time=none) time=0 ;;
            time=[1357]) time=${setting#time=} ;;
            time=10) time=9 ;;
            sound=on) sound=1 ;;
            sound=off) sound=0 ;;
            music=on) music=1 ;;
            music=off) music=0 ;;
            colours=plain) colours=0 ;;
            colours=random) colours=1 ;;
            animation=on) animation=1 ;;
            animation=off) animation=0 ;;
            style=default) style=0 ;;
            style=holed) style=1 ;;
            style=mystic) style=2 ;;
            style=none) style=3 ;;
            *)
                echo "settings_line: no such setting: $setting" >&2
                exit 1
                ;;
        esac
    done
    printf '%s\r\n' "$mode$size$time$sound$music$colours$animation$style"
}

# Writes the settings file the program reads at start, in Data/ beside it.
e2e_settings() {  # name=value...
    mkdir -p "$WORK/Data"
    settings_line "$@" >"$WORK/Data/quellinor.cfg"
}

# Checks that a settings file the game wrote holds exactly the given settings,
# shown byte by byte when it does not.
expect_settings() {  # file what name=value...
    local file=$1 what=$2
    shift 2
    expect_equal "$(od -An -c "$file" 2>&1 | tr -s ' ')" "$(settings_line "$@" | od -An -c | tr -s ' ')" "$what"
}

# Starts the program in the background as PROGRAM. Core dumps are on, so
# that a crash leaves its core (in the working folder, as the kernel's usual
# pattern has it) for e2e_report_death.
e2e_launch() {  # [option...]; E2E_PROGRAM: the program to start, when not the copy in $WORK
    PROGRAM_FILE=${E2E_PROGRAM:-$WORK/quellinor}
    PROGRAM_DIR=$PWD
    touch "$WORK/started"
    (ulimit -c unlimited 2>/dev/null || true; exec "$PROGRAM_FILE" "$@") \
        >"$WORK/stdout" 2>"$WORK/stderr" &
    PROGRAM=$!
}

# The X window of the game's main window, its title starting with the game's
# name. Qt gives the same title to a window of its own that is never shown
# (the client leader), so only a window on view counts.
game_window() {
    xdotool search --onlyvisible --name "^$GAME_NAME" 2>/dev/null | head -n 1
}

# Whether the game's window shows; a desktop without X has its own.
window_shown() {
    [ -n "$(game_window)" ]
}

# Starts the program and waits for its window.
e2e_start() {  # [option...]
    e2e_launch "$@"
    for _ in $(seq 100); do
        window_shown && return 0
        e2e_running "the game window to appear" || return 1
        sleep 0.1
    done
    echo "the game window did not appear" >&2
    cat "$WORK/stderr" >&2
    return 1
}

# Stops the program. One that has already died by itself is a failure,
# reported with its backtrace.
e2e_stop() {
    [ -n "${PROGRAM:-}" ] || return 0
    if kill -0 "$PROGRAM" 2>/dev/null; then
        kill "$PROGRAM" 2>/dev/null || true
        wait "$PROGRAM" 2>/dev/null || true
        PROGRAM=
    else
        e2e_running "the program to run until stopped" || true
    fi
}

# Whether the program still runs; if it has ended, reports how (as a
# failure), leaves its exit status in EXIT_STATUS and returns 1.
e2e_running() {  # what
    kill -0 "$PROGRAM" 2>/dev/null && return 0
    EXIT_STATUS=0
    wait "$PROGRAM" || EXIT_STATUS=$?
    PROGRAM=
    echo "FAIL: $1: the program ended with status $EXIT_STATUS" >&2
    FAILURES=$((FAILURES + 1))
    e2e_report_death "$EXIT_STATUS"
    return 1
}

# What a program that ended unexpectedly left: its standard error and, when
# a signal killed it, the backtrace of every thread from its core.
e2e_report_death() {  # exit status
    echo "--- the program's standard error:" >&2
    cat "$WORK/stderr" >&2
    [ "$1" -gt 128 ] || return 0
    echo "--- it died of signal $(($1 - 128)) ($(kill -l "$(($1 - 128))" 2>/dev/null))" >&2
    local core
    core=$(find "$PROGRAM_DIR" -maxdepth 1 -name 'core*' -type f -newer "$WORK/started" | head -n 1)
    if [ -z "$core" ]; then
        echo "--- no core in $PROGRAM_DIR (core pattern: $(cat /proc/sys/kernel/core_pattern))" >&2
    elif ! command -v gdb >/dev/null; then
        echo "--- core kept as $core; gdb is not installed to read it" >&2
    else
        gdb -batch -nx -ex 'thread apply all bt' "$PROGRAM_FILE" "$core" >&2 2>&1 || true
    fi
}

# Waits up to $1 seconds for the program to end by itself, with the exit
# status $2 (0 unless given). The status it ended with is left in EXIT_STATUS.
e2e_wait_exit() {  # seconds [status]
    EXIT_STATUS=0
    for _ in $(seq $(($1 * 10))); do
        if ! kill -0 "$PROGRAM" 2>/dev/null; then
            wait "$PROGRAM" || EXIT_STATUS=$?
            PROGRAM=
            if [ "$EXIT_STATUS" -ne "${2:-0}" ]; then
                echo "FAIL: expected the program to end with status ${2:-0}, saw $EXIT_STATUS" >&2
                FAILURES=$((FAILURES + 1))
                e2e_report_death "$EXIT_STATUS"
            fi
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: the program did not end within $1 s" >&2
    FAILURES=$((FAILURES + 1))
    return 1
}

# Screenshots are uncompressed, quick to write and to read back.
e2e_shot() {
    import -window root -depth 8 "$WORK/shot.ppm"
}

# The colour of screen pixel (x, y) in the last screenshot, as "r,g,b".
e2e_pixel() {
    convert "$WORK/shot.ppm" -format '%[fx:int(255*p{'"$1,$2"'}.r+0.5)],%[fx:int(255*p{'"$1,$2"'}.g+0.5)],%[fx:int(255*p{'"$1,$2"'}.b+0.5)]' info:
}

# The program answers a click or a key after a moment that depends on the
# machine and its load, so the tests do not sleep a fixed time: they take
# screenshots until the awaited state shows, and give up after E2E_TIMEOUT
# seconds. The last screenshot stays for the checks that follow.
E2E_TIMEOUT=${E2E_TIMEOUT:-10}

e2e_wait() {  # what condition...
    e2e_try_wait "$@" || e2e_finish
}

# The same, but a test that can go on after giving up goes on: it returns 1.
e2e_try_wait() {  # what condition...
    local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    shift
    SEEN=
    until e2e_shot && "$@"; do
        if [ "$SECONDS" -gt "$deadline" ]; then
            echo "FAIL: gave up after $E2E_TIMEOUT s waiting for $what${SEEN:+; last saw $SEEN}" >&2
            FAILURES=$((FAILURES + 1))
            return 1
        fi
    done
}

pixel_is() {  # x y "r,g,b"
    SEEN=$(e2e_pixel "$1" "$2")
    [ "$SEEN" = "$3" ]
}

e2e_wait_pixel() {  # x y "r,g,b" what
    e2e_wait "$4: ($1, $2) to show $3" pixel_is "$1" "$2" "$3"
}

# For a state that shows nothing new, such as a panel that has slid off the
# screen: waits until two screenshots in a row are the same, taken more than
# two frame ticks (44 ms) apart. A screenshot takes about as long as a tick
# on a quick machine, so two shots straight after each other could both fall
# between the same two steps of a slide.
screen_still() {
    cmp -s "$WORK/shot.ppm" "$WORK/previous.ppm" && return 0
    cp "$WORK/shot.ppm" "$WORK/previous.ppm"
    sleep 0.1
    return 1
}

e2e_wait_still() {  # what
    rm -f "$WORK/previous.ppm"
    e2e_wait "$1: the screen to stop changing" screen_still
}

# The help screen never rests: every 100 ms its title moves 5 px along its
# row and changes grey, and its three headings take colours from a generator
# seeded by the clock. Those four labels are painted black, in the saved shot
# and in the shots that wait for the rest to be still. The help window's
# corner stands at stage (140, 59), on an 800 x 600 screen the screen point; inside it the
# title's top is 16 and its left runs from 105 to 225, the headings stand at
# (16, 48), (16, 211) and (16, 344). Each rectangle starts at its label's top
# and ends a few pixels past the last pixels of its text seen to change over
# two swings of the title (y 94 for the title; y 121, 284 and 417 for the
# headings), clear of the lines of text around it; each runs across the
# whole text area (x 142 to 693), since a translated label may be wider than
# the English one and no other text shares its row.
E2E_HELP_MASK=(
    -draw 'rectangle 142,75 693,100'   # title, "Welcome to ..."
    -draw 'rectangle 142,107 693,124'  # "About game:"
    -draw 'rectangle 142,270 693,287'  # "About this version (news):"
    -draw 'rectangle 142,403 693,420'  # "About Me (...):"
)
e2e_mask_help() { convert "$WORK/shot.ppm" -fill black "${E2E_HELP_MASK[@]}" "$WORK/shot.ppm"; }

# screen.py reads tables and labels off the last screenshot. It runs a few
# times a turn, so on the system's Python: a version manager's shim first in
# PATH can take half a second to start.
PYTHON=$(command -v /usr/bin/python3 || command -v python3)
e2e_screen() {  # command args...
    "$PYTHON" "$(dirname "${BASH_SOURCE[0]}")/screen.py" "$@"
}

FAILURES=0
expect_pixel() {  # x y "r,g,b" what
    local seen
    seen=$(e2e_pixel "$1" "$2")
    if [ "$seen" != "$3" ]; then
        echo "FAIL: $4 at ($1, $2): expected $3, saw $seen" >&2
        FAILURES=$((FAILURES + 1))
    fi
}

# The start screen's Start button, lit or not: it stays lit after a dialog
# that came up under the pointer until the pointer moves over the background
# again.
start_shown() { pixel_is 687 61 "164,125,196" || pixel_is 687 61 "236,226,246"; }

# Scaled, the artwork's edges blend with the background, so such colours are
# judged by the channel that stands out rather than matched exactly.
reddish() {  # x y
    SEEN=$(e2e_pixel "$1" "$2")
    IFS=, read -r r g b <<<"$SEEN"
    [ "$r" -gt 160 ] && [ "$g" -lt 120 ] && [ "$b" -lt 120 ]
}
greenish() {  # x y
    SEEN=$(e2e_pixel "$1" "$2")
    IFS=, read -r r g b <<<"$SEEN"
    [ "$g" -gt 120 ] && [ "$r" -lt 100 ] && [ "$b" -lt 100 ]
}

# A check by a condition, such as reddish, rather than by an exact colour.
expect() {  # what condition...
    local what=$1
    shift
    "$@" || { echo "FAIL: $what, saw $SEEN" >&2; FAILURES=$((FAILURES + 1)); }
}

expect_equal() {  # seen expected what
    if [ "$1" != "$2" ]; then
        echo "FAIL: $3: expected '$2', saw '$1'" >&2
        FAILURES=$((FAILURES + 1))
    fi
}

# Ends the checks: a program that should still be running must be.
e2e_finish() {
    [ -z "${PROGRAM:-}" ] || e2e_running "the program to run to the end of the test" || true
    if [ "$FAILURES" -ne 0 ]; then
        echo "$FAILURES check(s) failed; screenshot kept as $WORK.png" >&2
        convert "$WORK/shot.ppm" "$WORK.png" 2>/dev/null || true
        exit 1
    fi
}

# Cells on an 800 x 600 screen, where the board area stands at (8, 2): the
# screen pixel of a cell's centre, and a click there.
centre() { echo $((8 + 80 * $1 - 40)) $((2 + 80 * $2 - 40)); }
click_cell() { xdotool mousemove $(centre "$1" "$2") click 1; }

# Red's answer to table $1: the table after one to $2 red moves, or the
# game-over dialog. Leaves the table, or "over", in SEEN.
answered() { SEEN=$(e2e_screen answer "$WORK/shot.ppm" "$1" "$2"); }

# Green's move on table $1 as screen.py chooses it, made by clicking.
# Sets GREEN_MOVE to "sx sy tx ty" and FOR_RED to the table red answers;
# returns 1 when green cannot move.
e2e_play_green() {
    local choice sx sy tx ty
    choice=$(e2e_screen green "$1")
    [ -n "$choice" ] || return 1
    read -r sx sy tx ty FOR_RED <<<"$choice"
    click_cell "$sx" "$sy"
    click_cell "$tx" "$ty"
    GREEN_MOVE="$sx $sy $tx $ty"
}
