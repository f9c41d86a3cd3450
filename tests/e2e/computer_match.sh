#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A whole 7 x 7 match against the computer, played by clicking: green copies
# where it converts most (and jumps only when it cannot copy), the computer
# answers, until the game-over dialog comes up over a table that is full or
# has lost a colour. The strength is E2E_STRENGTH: easy (the default),
# normal or hard.
# Usage: computer_match.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode="${E2E_STRENGTH:-easy}" size=7 animation=off
e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"

xdotool mousemove 687 61 click 1  # Start
e2e_wait_pixel $(centre 1 1) "99,255,99" "green opening ball (1, 1)"
table=$(e2e_screen read "$WORK/shot.ppm" 7)
expect_equal "$table" "G.....R$(printf '.%.0s' {1..35})R.....G" "opening table"

# Each turn starts from a table at rest: green moves, and the computer
# answers; when green cannot move, the computer moves on alone. Red's answer
# is awaited as a table that red's moves can make: a jump under way, its
# ball lifted off, is no such table. A click that did not take shows as an
# answer that never comes.
# A turn is green's move and red's answer, or red's moves while green is
# stopped. Jumps fill no cell, and a stopped green leaves red to fill the
# table a cell or two a turn, so a match may take far more turns than its 45
# empty cells: one against "Hard" in the sanitized build, where the search's
# time guard makes its moves the machine's, still had two cells to fill
# after 60.
for turn in {1..150}; do
    if e2e_play_green "$table"; then
        for_red=$FOR_RED
        moves=1
        e2e_wait "turn $turn: red's answer to green's move $GREEN_MOVE" \
            answered "$for_red" "$moves"
    else
        # The computer's moves follow one another with no pause: two may come
        # between screenshots.
        for_red=$table
        moves=2
        e2e_wait "turn $turn: red moving on while green cannot" answered "$for_red" "$moves"
    fi
    [ "$SEEN" = over ] && break
    table=$SEEN
done
expect_equal "$SEEN" over "the game-over dialog within 150 turns"
e2e_finish

# The dialog hides some cells; some table that fits the rest is over. While
# green cannot move, the computer plays on to the end with no pause: on a
# busy machine a third move may come between the last two screenshots.
[ "$moves" -eq 1 ] || moves=3
if ! result=$(e2e_screen ended "$WORK/shot.ppm" "$for_red" "$moves"); then
    echo "FAIL: the match ended on a table still in play: $result" >&2
    FAILURES=$((FAILURES + 1))
fi
e2e_finish
echo "computer match: game over after $turn turns; $result"
