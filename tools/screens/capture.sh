#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Screenshots of the real program in thirteen states, for checking that a
# change meant to leave the look alone moves no pixel: run it on the program
# before and after, then compare.sh on the two folders. The game speaks the
# language of the environment, so LANGUAGE=de capture.sh ... shows it in
# German (the clicks land on the same places in every language).
# Usage: capture.sh PROGRAM OUTDIR (runs itself on a private X server).
#
# Every shot is taken only once two screenshots in a row are the same, and
# the run is made repeatable: no animated windows, no varied colours of balls, no
# clock, sound and music off (no media files are copied either), the mouse
# parked on the bare background before each shot.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM OUTDIR" >&2; exit 2; }
. "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_on_virtual_display "$@"

OUT=$(realpath -m "$2") && mkdir -p "$OUT"
e2e_setup "$1"
e2e_settings mode=two-players size=5 sound=off animation=off

# Left of the logo, below every dialog and panel: no hover look changes here.
park() { xdotool mousemove 600 580; }
click() { xdotool mousemove "$1" "$2" click 1; }
GREEN=99,255,99    # a plain green ball's highlight
BOARD=50,0,70      # an empty cell
wait_cell() {  # x y colour what
    local at
    read -r -a at <<<"$(centre "$1" "$2")"
    e2e_wait_pixel "${at[0]}" "${at[1]}" "$3" "$4"
}

# Does "$@" and waits for the screen to show that something happened. Where
# a change comes in steps the caller waits for its last step, then settles.
changed() { ! cmp -s "$WORK/shot.ppm" "$WORK/before.ppm"; }
act() {
    e2e_shot && cp "$WORK/shot.ppm" "$WORK/before.ppm"
    "$@"
    e2e_wait "the screen to change after: $*" changed
}
settle() { park && e2e_wait_still "$1"; }  # leaves the still screenshot

# The last (still) screenshot, without the date chunks ImageMagick would add,
# so that equal screens also give equal files.
keep() { convert "$WORK/shot.ppm" -define png:exclude-chunks=date,time "$OUT/$1"; }

help_still() { e2e_mask_help && screen_still; }

e2e_start
e2e_wait_pixel 48 42 $BOARD "the table's first drawing"
settle "the start screen"
keep start.png

act click 687 109  # Options
settle "the options panel"
keep options.png
# The panels' own controls, clicked with the mouse, then clicked back: a
# click must leave no mark of the keyboard (no focus frame) on any of them.
# The options panel rests at (618, 145); a track bar's groove runs along its
# top, and a click on it moves the handle a step towards the click.
act click 647 187  # "One"
act click 666 254  # "Normal"
act click 720 310  # the time bar, right of its handle: 1 minute
settle "the options panel after clicks"
keep options_clicked.png
act click 704 187  # "Two"
act click 641 310  # the time bar, left of its handle: no limit again
settle "the options panel clicked back"
act click 729 422  # More
settle "the more-options panel"
keep more_options.png
act click 720 188  # the size bar, right of its handle: 6 x 6
act click 656 264  # "Holed"
act click 754 317  # "Varied colours of balls"
act click 754 338  # "Animator windows"
settle "the more-options panel after clicks"
keep more_options_clicked.png
act click 648 188  # the size bar, left of its handle: 5 x 5 again
act click 641 247  # "Default"
act click 754 317  # "Varied colours of balls"
act click 754 338  # "Animator windows"
settle "the more-options panel clicked back"
act click 693 422  # the more-options panel's OK
settle "the options panel again"
act click 657 422  # the options panel's OK
settle "Start to come back"

act click 687 471  # Help
park
rm -f "$WORK/previous.ppm"
e2e_wait "the help screen to settle, its moving labels masked" help_still
keep help.png
click 408 525  # the help screen's OK
wait_cell 4 3 $BOARD "the help screen to close"
settle "the start screen after help"

# The statistics (there are no records, so every number is 0), and the
# question before they are cleared; N and Esc close both again.
act xdotool key s
e2e_wait_pixel 101 300 "0,0,255" "the statistics screen's blue edge"
settle "the statistics screen"
keep statistics.png
act xdotool key c
settle "the question before clearing"
keep statistics_question.png
xdotool key n Escape
wait_cell 4 3 $BOARD "the statistics screen to close"
settle "the start screen after the statistics"

act click 687 61  # Start
wait_cell 1 1 $GREEN "green's opening ball"
settle "the status panel"
keep match_started.png

# Options during a match: the multimedia panel slides in beside the status
# panel; its OK (at (45, 43) in the panel resting at (605, 23)) closes it.
act click 687 109
settle "the multimedia panel"
keep media_panel.png
act click 686 75
settle "the multimedia panel closed"

# A match played to its end: green copies (1, 1) to (1, 2); red jumps from
# (5, 1) to (3, 3); green jumps from (1, 2) to (2, 4), next to both red
# balls, which turn green, and red is gone. The pause comes after green's
# first move.
act click_cell 1 1
settle "green's pick"
act click_cell 1 2
wait_cell 1 2 $GREEN "green's copy"
settle "green's copy"
keep after_move.png

act click 687 61  # Abort: the pause dialog
wait_cell 1 1 $BOARD "the balls hidden behind the pause dialog"
settle "the pause dialog"
keep pause_dialog.png
xdotool mousemove 400 300 key Escape  # No: the match goes on
wait_cell 1 1 $GREEN "the balls back"
settle "the match again"

for cell in "5 1" "3 3" "1 2" "2 4"; do
    read -r x y <<<"$cell"
    act click_cell "$x" "$y"
    settle "the click on cell ($x, $y)"
done
e2e_wait_pixel 232 300 "0,0,255" "the game-over dialog's blue edge"
settle "the game-over dialog"
keep game_over.png
e2e_finish
echo "thirteen screenshots in $OUT"
