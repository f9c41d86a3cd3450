# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the desktop tests share: the game played through the same steps on a
# bare X server and on a desktop, and the screens of each step compared pixel
# for pixel, since on a desktop it must look exactly as on a bare server.
# Source it after lib.sh. The steps drive the game through functions that a
# desktop without X replaces: start_game, click X Y, press KEY (an X key
# name), park (the pointer where nothing lights up) and e2e_shot.

start_game() { e2e_start; }
click() { xdotool mousemove "$1" "$2" click 1; }
press() { xdotool key "$1"; }
park() { xdotool mousemove $((SCREEN_W - 10)) $((SCREEN_H - 10)); }

# A bare X server of the given size for the steps that follow, in DISPLAY. It
# runs with -noreset for the reason told in lib.sh.
bare_x_start() {  # width height
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -noreset -nolisten tcp 3>"$WORK/display" 2>/dev/null &
    XVFB=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$WORK/display")"
}

bare_x_stop() {
    [ -n "${XVFB:-}" ] || return 0
    kill "$XVFB" 2>/dev/null || true
    wait "$XVFB" 2>/dev/null || true
    XVFB=
}

# A bare X server of that size with openbox on it, both stopped when the
# test ends; returns once the window manager has taken the screen.
openbox_desktop() {  # width height
    WM=
    trap 'e2e_stop; [ -z "$WM" ] || kill "$WM" 2>/dev/null; bare_x_stop; rm -rf "$WORK"' EXIT
    bare_x_start "$1" "$2"
    screen_size "$1" "$2"
    # Openbox announces itself on the root window before its event loop
    # runs, and a window mapped in between was never managed: it stayed
    # unmapped, in about one start of three. What it runs with --startup
    # runs once it handles the windows' requests.
    rm -f "$WORK/window-manager-ready"
    openbox --startup "touch $WORK/window-manager-ready" >/dev/null 2>&1 &
    WM=$!
    for _ in $(seq 100); do
        [ -e "$WORK/window-manager-ready" ] && break
        sleep 0.1
    done
}

# The screen the steps run on. main.cpp scales the program by the largest
# factor up to which the 800 x 600 stage fits (at least 1), and the main
# window centres the stage in its size in stage pixels: at 1280 x 800 the
# factor is 4/3 and the stage stands at (80, 0) of a 960 x 600 window.
screen_size() {  # width height
    SCREEN_W=$1 SCREEN_H=$2
    read -r FACTOR STAGE_X STAGE_Y < <(awk -v w="$1" -v h="$2" 'BEGIN {
        f = w / 800 < h / 600 ? w / 800 : h / 600
        if (f < 1) f = 1
        printf "%.6f %d %d\n", f, int((int(w / f + 0.5) - 800) / 2), int((int(h / f + 0.5) - 600) / 2)
    }')
    # The help screen's lines whose colours change ten times a second for as
    # long as it shows: its title, which also swings, and its three headings.
    # In the help screen's pixels; it stands at (140, 59) of the stage.
    local rect
    HELP_MASK=()
    for rect in "2 10 553 46" "12 46 240 66" "12 209 240 229" "12 342 240 362"; do
        HELP_MASK+=(-draw "rectangle $(awk -v f="$FACTOR" -v x="$STAGE_X" -v y="$STAGE_Y" -v r="$rect" 'BEGIN {
            split(r, c, " ")
            printf "%d,%d %d,%d", (x + 140 + c[1]) * f, (y + 59 + c[2]) * f, (x + 141 + c[3]) * f, (y + 60 + c[4]) * f
        }')")
    done
    # Abort, which sits under the pointer as the pause dialog opens: whether
    # it has stepped aside there depends on which pointer moves the desktop
    # reports around the click (compositors and xdotool differ by a pixel and
    # a move), not on the game. In the stage's pixels.
    PAUSE_MASK=(-draw "rectangle $(awk -v f="$FACTOR" -v x="$STAGE_X" -v y="$STAGE_Y" 'BEGIN {
        printf "%d,%d %d,%d", (x + 640) * f, (y + 20) * f, (x + 740) * f, (y + 90) * f
    }')")
}

# Where stage point (x, y) shows on the screen, as "X Y".
on_screen() {  # x y
    awk -v f="$FACTOR" -v ox="$STAGE_X" -v oy="$STAGE_Y" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", (ox + x) * f + 0.5, (oy + y) * f + 0.5 }'
}

START=(687 61)  # Start, and Abort in its place once the match runs
HELP=(687 471)

not_black() {  # x y
    SEEN=$(e2e_pixel "$1" "$2")
    [ "$SEEN" != "0,0,0" ]
}

differs_from() {  # screenshot
    ! cmp -s "$WORK/shot.ppm" "$1"
}

# Still means unchanged for 0.3 s: the help screen slides on a 100 ms timer,
# so two screenshots taken in quick succession can fall between two of its
# steps. With a mask (HELP_MASK, PAUSE_MASK) its rectangles are painted
# black first, on this screenshot and so on the one that is kept.
held_still() {  # [mask]
    if [ -n "${1:-}" ]; then
        local -n mask=$1
        mogrify -fill black "${mask[@]}" "$WORK/shot.ppm"
    fi
    local now=${EPOCHREALTIME/[.,]/}
    if ! cmp -s "$WORK/shot.ppm" "$WORK/previous.ppm"; then
        cp "$WORK/shot.ppm" "$WORK/previous.ppm"
        STILL_SINCE=$now
        return 1
    fi
    [ $((now - STILL_SINCE)) -ge 300000 ]
}

# A screen that never holds still counts as a failure, and the steps go on.
settle() {  # what [mask]
    rm -f "$WORK/previous.ppm"
    e2e_try_wait "$1: the screen to hold still" held_still "${2:-}" || true
}

# A fresh start: no settings, and no match kept from a run that quit during
# one.
begin() {  # name
    rm -f "$WORK/Data/quellinor.cfg" "$WORK/Data/kept-match.txt"
    start_game
    e2e_try_wait "$1: the Start button" not_black $(on_screen "${START[@]}") || true
    settle "$1: the start screen"
}

# The start screen; Start and then Abort, by clicking, bring up the pause
# dialog; Esc resumes the match and Esc again quits. The start screen and the
# dialog are kept as $1_start.ppm and $1_pause.ppm.
play_pause() {  # name
    mkdir -p "$WORK/Data"
    begin "$1"
    cp "$WORK/shot.ppm" "$WORK/$1_start.ppm"
    click $(on_screen "${START[@]}")
    settle "$1: the match started"
    click $(on_screen "${START[@]}")
    park
    settle "$1: the pause dialog" PAUSE_MASK
    cp "$WORK/shot.ppm" "$WORK/$1_pause.ppm"
    press Escape  # the dialog resumes the match
    e2e_try_wait "$1: the pause dialog to go" differs_from "$WORK/$1_pause.ppm" || true
    press Escape  # and the main window quits
    e2e_wait_exit 10 || true
}

# Help slides the help screen in over the stage; once at rest it is kept,
# its changing lines masked, as $1_help.ppm.
play_help() {  # name
    mkdir -p "$WORK/Data"
    begin "$1"
    click $(on_screen "${HELP[@]}")
    park
    settle "$1: the help screen at rest" HELP_MASK
    cp "$WORK/shot.ppm" "$WORK/$1_help.ppm"
    e2e_stop
}

# Two screens that differ are kept beside $WORK (which goes at the end) to be
# looked at.
same_screen() {  # what bare other [pixels allowed to differ]
    local differing
    differing=$(compare -metric AE "$2" "$3" null: 2>&1 || true)
    if ! awk -v d="$differing" -v a="${4:-0}" 'BEGIN {exit !(d + 0 == d && d <= a)}'; then
        echo "FAIL: $1: $differing pixels differ from $(basename "$2" .ppm)" \
            "(kept as $WORK-$(basename "$3" .ppm).png and $WORK-$(basename "$2" .ppm).png)" >&2
        FAILURES=$((FAILURES + 1))
        convert "$2" "$WORK-$(basename "$2" .ppm).png"
        convert "$3" "$WORK-$(basename "$3" .ppm).png"
    fi
}
