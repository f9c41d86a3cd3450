#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a new player finds on screen. With no record yet R and S say so in a
# line under the table, and S opens no empty screen; the help screen's right
# arrow turns to its page of keys, the left arrow back; after a match the
# game-over dialog's Review button opens the review of it, Esc the start
# screen again.
# Usage: in_sight.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode=two-players size=5 animation=off

# The share of pixels in a rectangle (width height left top) of the last
# screenshot within 10 % of a colour, as a number from 0 to 1.
share_of() {  # width height left top colour
    convert "$WORK/shot.ppm" -crop "$1x$2+$3+$4" +repage -fuzz 10% -fill black \
        +opaque "$5" -fill white -opaque "$5" -format '%[fx:mean]' info:
}
# The notice's light grey words, right of the style caption under the table.
notice_shown() {
    SEEN=$(share_of 250 24 350 570 'rgb(230,230,230)')
    [ "$SEEN" != 0 ]
}
# The keys on the help screen's page of keys are in the keyboard's yellow,
# in a column that the first page has only red and green words in.
keys_page_shown() {
    SEEN=$(share_of 140 250 164 130 'rgb(255,221,0)')
    [ "$SEEN" != 0 ]
}
first_page_shown() { ! keys_page_shown; }
play() {  # from-x from-y to-x to-y
    click_cell "$1" "$2"
    click_cell "$3" "$4"
}

e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"
xdotool mousemove 400 590 key r
e2e_wait "R with no record: the line that says so" notice_shown
xdotool key s
sleep 0.3
e2e_shot
expect "S with no record: no statistics screen" test "$(e2e_pixel 101 300)" != "0,0,255"
expect "S with no record: the line that says so" notice_shown

xdotool mousemove 687 471 click 1  # Help
e2e_wait_pixel 141 300 "0,0,0" "the help screen's black rim"
expect "the help screen opens on its first page" first_page_shown
xdotool key Right
e2e_wait "the right arrow: the page of keys" keys_page_shown
xdotool key Left
e2e_wait "the left arrow: the first page again" first_page_shown
xdotool key Return
e2e_wait_pixel 687 61 "164,125,196" "the help screen closed"

# Two players on 5 x 5: green takes every red ball in seven moves.
xdotool mousemove 687 61 click 1  # Start
e2e_wait_pixel 48 42 "99,255,99" "green's opening ball"
play 1 1 2 1
play 5 1 5 2
play 2 1 4 1
play 1 5 1 4
play 1 1 1 3
play 1 5 3 5
play 5 5 4 5
e2e_wait_pixel 232 300 "0,0,255" "the game-over dialog"
# The dialog, 338 x 172, centred; its Review button at (179, 145) in it.
xdotool mousemove 446 369 click 1
# The review opens on the match's opening, its 5 x 5 table shown from (26, 40)
# and scaled to 330 pixels as in review.sh: green's ball on a1, at (58, 72),
# where the start screen's table is empty.
review_shown() { ! pixel_is 232 300 "0,0,255" && greenish 58 72; }
e2e_wait "Review: the review of the match over the start screen" review_shown
xdotool key Escape
e2e_wait "Esc: the start screen's Start button" start_shown
xdotool mousemove 400 580
e2e_wait_pixel 687 61 "164,125,196" "Start's light gone with the pointer"
e2e_finish
xdotool key Escape
e2e_wait_exit 10
echo "in sight: the lines for R and S, the help's page of keys, Review after a match"
