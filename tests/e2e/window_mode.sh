#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game in a window of its own, under a window manager (openbox) at
# 1280 x 800, where the program is scaled by 4/3. F11 turns the full-screen
# stage into an ordinary window: a title bar, neither full screen nor above
# the other windows, four fifths of the screen at 4:3 (640 x 480 in stage
# pixels, 853 x 640 on the screen), the stage scaled into it. F11 again gives
# back the full screen, pixel for pixel as before. --window starts in the
# same window, and Esc quits from a window, shrinking it away, with exit code
# 0 and the settings file as ever.
# Usage: window_mode.sh PROGRAM (runs its own X server and window manager).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/desktop.sh"

e2e_setup "$1"
openbox_desktop 1280 800

# What the window manager shows of the game's window: its size and the
# screen position of its inside, its _NET_WM_STATE, and the height of the
# frame's top (the title bar; none without a frame). Qt makes a new X window
# whenever the flags change, so it is looked up each time.
look_at_window() {
    local info
    W=$(game_window)
    [ -n "$W" ] && info=$(xwininfo -id "$W" 2>/dev/null) || return 1
    read -r ORIGIN_X ORIGIN_Y SIZE < <(awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /^  Width/ {w = $NF} /^  Height/ {h = $NF}
        END {print x, y, w "x" h}' <<<"$info")
    STATE=$(xprop -id "$W" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= *//p')
    FRAME_TOP=$(xprop -id "$W" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' |
        cut -s -d, -f3 | tr -d ' ')
    SEEN="$SIZE at ($ORIGIN_X, $ORIGIN_Y), state [$STATE], title bar ${FRAME_TOP:-0} high"
}
windowed() { look_at_window && [[ $STATE != *FULLSCREEN* ]] && [ "${FRAME_TOP:-0}" -gt 0 ]; }
full_screen() { look_at_window && [[ $STATE == *FULLSCREEN* ]] && [ "$SIZE" = 1280x800 ]; }
above() { [[ $STATE == *ABOVE* ]]; }
not_above() { ! above; }

# Where stage point (x, y) shows on the screen in the window: the stage is
# scaled by 0.8 into its 640 x 480 stage pixels.
in_window() {  # x y
    awk -v ox="$ORIGIN_X" -v oy="$ORIGIN_Y" -v f="$FACTOR" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", ox + x * 0.8 * f, oy + y * 0.8 * f }'
}

# The window F11 or --window gives, the stage in it, kept as $1.ppm.
expect_window() {  # name
    e2e_try_wait "$1: an ordinary window" windowed || return 0
    e2e_try_wait "$1: the Start button" not_black $(in_window "${START[@]}") || true
    park
    settle "$1: the window"
    # Once all has settled: the window manager sets the state in steps.
    look_at_window
    expect_equal "$SIZE" 853x640 "$1: the window's size"
    expect "$1: the window among the others, not above them" not_above
    expect "$1: the quit cross at stage (785, 8)" reddish $(in_window 785 8)
    expect "$1: inside cell (1, 1)" pixel_is $(in_window 48 42) "50,0,70"
    cp "$WORK/shot.ppm" "$WORK/$1.ppm"
}

expect_settings_file() {  # what
    expect_settings "$WORK/Data/quellinor.cfg" "$1: the settings file" size=7
}

mkdir -p "$WORK/Data"
begin "full screen"
cp "$WORK/shot.ppm" "$WORK/full_screen.ppm"
expect "at the start: full screen" full_screen
expect "at the start: above the other windows" above

press F11
expect_window f11_window
press F11
e2e_try_wait "F11 again: full screen" full_screen || true
park
settle "F11 again: the start screen"
look_at_window
expect "F11 again: above the other windows" above
cp "$WORK/shot.ppm" "$WORK/full_screen_again.ppm"
same_screen "F11 twice: the start screen" "$WORK/full_screen.ppm" "$WORK/full_screen_again.ppm"

press F11
e2e_try_wait "F11 a third time: an ordinary window" windowed || true
press Escape
e2e_wait_exit 10 || true  # Esc from the window F11 gave
expect_settings_file "Esc from the window F11 gave"

rm -f "$WORK/Data/quellinor.cfg"
e2e_start --window
expect_window option_window
same_screen "--window: the window F11 gives" "$WORK/f11_window.ppm" "$WORK/option_window.ppm"
press Escape
e2e_wait_exit 10 || true  # Esc from the window --window gave
expect_settings_file "Esc from the window --window gave"

e2e_finish
echo "window mode: all checks passed"
