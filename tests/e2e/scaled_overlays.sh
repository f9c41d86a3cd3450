#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The help screen and the pause dialog in a window smaller than the stage,
# under a window manager (openbox) at 800 x 600: F11 gives a window, which
# is then made 480 x 360, the stage scaled by 0.6 to fill it. Each shows
# scaled with the stage, wholly on it where the stage puts it, and its
# buttons answer a click where they show.
# Usage: scaled_overlays.sh PROGRAM (runs its own X server and window manager).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/desktop.sh"

e2e_setup "$1"
openbox_desktop 800 600

SCALE=0.6
# The screen position and size of the inside of the game's window.
look_at_window() {
    local info
    W=$(game_window)
    [ -n "$W" ] && info=$(xwininfo -id "$W" 2>/dev/null) || return 1
    read -r ORIGIN_X ORIGIN_Y SIZE < <(awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /^  Width/ {w = $NF} /^  Height/ {h = $NF}
        END {print x, y, w "x" h}' <<<"$info")
    SEEN=$SIZE
}
sized() { look_at_window && [ "$SIZE" = "$1" ]; }

# Where stage point (x, y) shows on the screen: the stage fills the window.
shown() {  # x y
    awk -v ox="$ORIGIN_X" -v oy="$ORIGIN_Y" -v s="$SCALE" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", ox + x * s, oy + y * s }'
}
# The same for a rectangle of the stage, as "left top right bottom".
shown_rect() {  # x y width height
    echo "$(shown "$1" "$2") $(shown $(($1 + $3)) $(($2 + $4)))"
}
# On the bare background below the table, clear of every dialog, and
# moved there so that a control the pointer left loses its hover look.
park() {
    xdotool mousemove $(shown 600 581)
    xdotool mousemove $(shown 600 580)
}

# The rectangle, as "left top right bottom", of the pixels where the last
# screenshot differs from an earlier one; empty when none does.
changed_rect() {  # earlier
    convert "$1" "$WORK/shot.ppm" -compose difference -composite -threshold 0 \
        -format '%@' info: 2>/dev/null | awk -F'[x+]' '$1 > 0 { print $3, $4, $3 + $1 - 1, $4 + $2 - 1 }'
}
# Whether rectangle "l t r b" lies within "L T R B", give or take a pixel of
# blending at the scaled edges.
within() {  # "l t r b" "L T R B"
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, r, " "); split(b, o, " ")
        exit !(r[1] >= o[1] - 1 && r[2] >= o[2] - 1 && r[3] <= o[3] + 1 && r[4] <= o[4] + 1) }'
}
# The rectangle of the pure blue of the dialogs' frame.
blue_rect() {
    convert "$WORK/shot.ppm" -fill black +opaque 'rgb(0,0,255)' -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '$1 > 0 { print $3, $4, $3 + $1 - 1, $4 + $2 - 1 }'
}
shows_blue() { [ -n "$(blue_rect)" ]; }
no_blue() { [ -z "$(blue_rect)" ]; }
same_as() { cmp -s "$WORK/shot.ppm" "$1"; }
differs() { ! same_as "$1"; }

e2e_settings mode=two-players size=5 sound=off animation=off
e2e_start
e2e_wait "the start screen" not_black $(on_screen "${START[@]}")
press F11
e2e_wait "an ordinary window" sized 640x480
xdotool windowsize "$W" 480 360
e2e_wait "the window made 480 x 360" sized 480x360
STAGE_RECT="$ORIGIN_X $ORIGIN_Y $((ORIGIN_X + 479)) $((ORIGIN_Y + 359))"
e2e_wait "Start in the scaled stage" not_black $(shown "${START[@]}")
park
e2e_wait_still "the scaled start screen"
cp "$WORK/shot.ppm" "$WORK/start.ppm"

# The help screen, 556 x 484, at stage (140, 59): its colours play on its
# own, so it is judged by where the screen changed, Help itself aside (the
# pointer's click lights it).
HELP_RECT=$(shown_rect 140 59 556 484)
read -r l t r b <<<"$(shown_rect 640 445 95 55)"
HELP_BUTTON=(-draw "rectangle $l,$t $r,$b")
click $(shown "${HELP[@]}")
park
e2e_wait "the help screen" differs "$WORK/start.ppm"
sleep 0.3 && e2e_shot  # a few of its colour steps
convert "$WORK/start.ppm" -fill black "${HELP_BUTTON[@]}" "$WORK/start_masked.ppm"
mogrify -fill black "${HELP_BUTTON[@]}" "$WORK/shot.ppm"
SEEN=$(changed_rect "$WORK/start_masked.ppm")
expect "the help screen where the stage puts it ($HELP_RECT)" within "$SEEN" "$HELP_RECT"
expect "the help screen within the stage ($STAGE_RECT)" within "$SEEN" "$STAGE_RECT"
click $(shown 408 525)  # its Ok
park
# The start screen again, Help aside: the stage was still disabled as the
# pointer left it.
help_gone() {
    mogrify -fill black "${HELP_BUTTON[@]}" "$WORK/shot.ppm"
    same_as "$WORK/start_masked.ppm"
}
e2e_wait "Ok to close the help screen" help_gone

# The pause dialog, 408 x 164, centred on the stage: at stage (196, 218).
click $(shown "${START[@]}")
park
e2e_wait "the match to start" differs "$WORK/start.ppm"
e2e_wait_still "the match"
cp "$WORK/shot.ppm" "$WORK/match.ppm"
click $(shown "${START[@]}")  # Abort
park
e2e_wait "the pause dialog" shows_blue
e2e_wait_still "the pause dialog"
PAUSE_RECT=$(shown_rect 196 218 408 164)
SEEN=$(blue_rect)
expect "the pause dialog where the stage puts it ($PAUSE_RECT)" within "$PAUSE_RECT" "$SEEN"
expect "the pause dialog no larger than there ($PAUSE_RECT)" within "$SEEN" "$PAUSE_RECT"
expect "the pause dialog within the stage ($STAGE_RECT)" within "$SEEN" "$STAGE_RECT"
click $(shown 457 356)  # No
park
e2e_wait "No to close the pause dialog" no_blue
e2e_wait "the match to go on as before" same_as "$WORK/match.ppm"
click $(shown "${START[@]}")  # Abort
park
e2e_wait "the pause dialog again" shows_blue
click $(shown 364 356)  # Yes
park
e2e_wait "Yes to give the match up" no_blue
e2e_wait "the table emptied" pixel_is $(shown 48 42) "50,0,70"

press Escape
e2e_wait_exit 10 || true
e2e_finish
echo "scaled overlays: all checks passed"
