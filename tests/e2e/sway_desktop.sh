#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game on a Wayland desktop: sway as people have it (its bar, title bars
# and tiling), headless, at 1280 x 800 and at 1920 x 1080, the game both on
# X through Xwayland and on Wayland itself. Full screen it must look exactly
# as on a bare X server of the same size: the start screen, the pause dialog
# (Start, then Abort, by clicking) and the help screen at rest are compared
# pixel for pixel with the bare server's, and Esc resumes the match and Esc
# again quits with exit code 0. With two outputs side by side (1280 x 800,
# then 1920 x 1080), the second in use, the game must fill the output it
# opens on as on a bare server of its size: through Xwayland the second, on
# Wayland itself the first (see below).
# Usage: sway_desktop.sh PROGRAM
#
# sway will not run as root: run so, the test runs itself as an ordinary
# user, E2E_USER or else one of its own (made the first time), from a copy
# that user can read.
if [ "$(id -u)" -eq 0 ]; then
    set -euo pipefail
    user=${E2E_USER:-quellinor-e2e}
    id "$user" >/dev/null 2>&1 || useradd --create-home "$user"
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    here=$(dirname "$0")
    cp "$here/sway_desktop.sh" "$here/lib.sh" "$here/desktop.sh" "$here/wl_pointer.py" "$copy/"
    cp "$1" "$copy/quellinor"
    chown -R "$user" "$copy"
    status=0
    runuser -u "$user" -- env -u XDG_RUNTIME_DIR HOME="$copy" "$copy/sway_desktop.sh" "$copy/quellinor" || status=$?
    exit "$status"
fi
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/desktop.sh"
POINTER_CLIENT=$(dirname "$0")/wl_pointer.py

e2e_setup "$1"
unset WAYLAND_DISPLAY
SWAY=
trap 'e2e_stop; sway_stop; bare_x_stop; rm -rf "$WORK"' EXIT

for size in 1280x800 1920x1080; do
    bare_x_start "${size%x*}" "${size#*x}"
    screen_size "${size%x*}" "${size#*x}"
    QT_QPA_PLATFORM=xcb play_pause "bare_$size"
    QT_QPA_PLATFORM=xcb play_help "bare_$size"
    bare_x_stop
done
unset DISPLAY

# From here on the steps run on sway: the game started on X (through
# Xwayland) or on Wayland, screenshots of the game's output, and a pointer
# and a keyboard of the compositor's own. The keyboard is held for the whole
# session, as the pointer is: when each key brings a keyboard of its own,
# Xwayland hears of it only after the key, which is lost.
start_game() { QT_QPA_PLATFORM=$PLATFORM DISPLAY=$XWAYLAND e2e_start; }
window_shown() { swaymsg -t get_tree | grep -qF "\"name\": \"$GAME_NAME"; }
e2e_shot() { grim -t ppm -o "$OUTPUT" "$WORK/shot.ppm"; }
pointer() {  # command
    echo "$1" >&"${POINTER[1]}"
    read -r -t 10 _ <&"${POINTER[0]}" || { echo "the pointer did not answer" >&2; exit 1; }
}
click() {
    pointer "move $((OUTPUT_X + $1)) $2"
    pointer click
}
park() { pointer "move $((OUTPUT_X + SCREEN_W - 10)) $((SCREEN_H - 10))"; }
press() { wtype -k "$1"; }

# sway with the given output lines in its configuration and otherwise its
# defaults, but for two things that would keep the screen changing: a bar
# without a clock, and a pointer hidden when it rests (the compositor draws it
# into the screenshots, which a bare X server does not). Sets its Wayland
# display, Xwayland's X display and its control socket for the steps that
# follow.
sway_start() {  # outputs (1 or 2) width height (of the layout) config...
    local outputs=$1 width=$2 height=$3
    shift 3
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d -p "$WORK")
    printf '%s\n' "$@" 'seat * hide_cursor 100' 'bar {' '    position top' \
        '    colors {' '        statusline #ffffff' '        background #323232' \
        '        inactive_workspace #32323200 #32323200 #5c5c5c' '    }' '}' \
        "exec echo \"\$WAYLAND_DISPLAY \$DISPLAY \$SWAYSOCK\" >$XDG_RUNTIME_DIR/ready.tmp && mv $XDG_RUNTIME_DIR/ready.tmp $XDG_RUNTIME_DIR/ready" \
        >"$WORK/sway.config"
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=$outputs \
        sway -c "$WORK/sway.config" >"$WORK/sway.log" 2>&1 &
    SWAY=$!
    for _ in $(seq 100); do
        [ -s "$XDG_RUNTIME_DIR/ready" ] && break
        sleep 0.1
    done
    [ -s "$XDG_RUNTIME_DIR/ready" ] || { echo "sway did not start:" >&2; cat "$WORK/sway.log" >&2; exit 1; }
    read -r WAYLAND_DISPLAY XWAYLAND SWAYSOCK <"$XDG_RUNTIME_DIR/ready"
    export WAYLAND_DISPLAY SWAYSOCK
    coproc POINTER { exec "$PYTHON" "$POINTER_CLIENT" "$width" "$height"; }
    POINTER_CLIENT_PID=$POINTER_PID
    read -r -t 10 _ <&"${POINTER[0]}" || { echo "no pointer on sway" >&2; exit 1; }
    wtype -s 3600000 &
    KEYBOARD=$!
}

# Xwayland and the bar end when sway does: they lose their connection to it.
sway_stop() {
    [ -n "$SWAY" ] || return 0
    kill "$KEYBOARD" "$POINTER_CLIENT_PID" "$SWAY" 2>/dev/null || true
    wait "$KEYBOARD" "$POINTER_CLIENT_PID" "$SWAY" 2>/dev/null || true
    SWAY=
}

# Qt's Wayland platform lays text out like its X platform, but at a scale
# that is not a whole number (1.8 at 1920 x 1080) it shades the edges of some
# glyphs differently: on the help screen, all text, up to a few thousandths of
# the pixels. Everything else must be equal.
compare_steps() {  # size name steps...
    local size=$1 name=$2 step allowed
    shift 2
    for step in "$@"; do
        allowed=0
        if [[ $name == *wayland* && $step == help* ]]; then
            allowed=$((${size%x*} * ${size#*x} / 500))
        fi
        same_screen "$name: the $step" "$WORK/bare_${size}_${step% *}.ppm" \
            "$WORK/${name}_${step% *}.ppm" "$allowed"
    done
}

OUTPUT=HEADLESS-1 OUTPUT_X=0
for size in 1280x800 1920x1080; do
    screen_size "${size%x*}" "${size#*x}"
    sway_start 1 "$SCREEN_W" "$SCREEN_H" "output $OUTPUT mode $size"
    for PLATFORM in xcb wayland; do
        play_pause "sway_${PLATFORM}_$size"
        play_help "sway_${PLATFORM}_$size"
        compare_steps "$size" "sway_${PLATFORM}_$size" "start screen" "pause dialog" "help screen"
    done
    sway_stop
done

# The output that shows the game.
game_output() {
    swaymsg -t get_tree | "$PYTHON" -c '
import json, sys
def find(node, output):
    output = node["name"] if node["type"] == "output" else output
    if (node["name"] or "").startswith(sys.argv[1]):
        print(output)
    for child in node["nodes"] + node["floating_nodes"]:
        find(child, output)
find(json.load(sys.stdin), None)' "$GAME_NAME"
}

# Two outputs, the second in use. Through Xwayland the game opens where the
# compositor puts new windows, on the output in use. On Wayland itself Qt's
# request for full screen names an output, its first: Wayland tells a program
# nothing of the output in use. There the game fills the first output and
# takes the keys once clicked.
sway_start 2 3200 1080 "output HEADLESS-1 mode 1280x800 position 0 0" \
    "output HEADLESS-2 mode 1920x1080 position 1280 0"
for PLATFORM in xcb wayland; do
    name=two_outputs_$PLATFORM
    swaymsg -q focus output HEADLESS-2
    if [ "$PLATFORM" = xcb ]; then
        OUTPUT=HEADLESS-2 OUTPUT_X=1280 size=1920x1080
    else
        OUTPUT=HEADLESS-1 OUTPUT_X=0 size=1280x800
    fi
    screen_size "${size%x*}" "${size#*x}"
    begin "$name"
    cp "$WORK/shot.ppm" "$WORK/${name}_start.ppm"
    expect_equal "$(game_output)" "$OUTPUT" "$name: the output the game shows on"
    [ "$PLATFORM" = xcb ] || { park; pointer click; }
    press Escape
    e2e_wait_exit 10 || true
    compare_steps "$size" "$name" "start screen"
done
e2e_finish
echo "sway desktop: all checks passed"
