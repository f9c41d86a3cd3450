#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A match against "Easy" as a blind player has it: on a session bus with the
# accessibility bus, read through AT-SPI as a screen reader reads it (every
# showing control named with its role, nothing shown off the screen, Start
# pressed through its action, the pause dialog and the help screen named)
# and heard through Orca, its speech off and its debug log read: the table
# as a table of cells, the cells the keyboard cursor crosses, the pick,
# green's move and the computer's answer.
# Usage: screen_reader.sh PROGRAM (runs itself on a private session bus and
# X server).
. "$(dirname "$0")/lib.sh"
e2e_on_session_bus "$@"
e2e_on_virtual_display "$@"

e2e_setup "$1"
e2e_settings mode=easy sound=off animation=off
reader() { "$PYTHON" "$(dirname "$0")/screen_reader.py" "$1" "$GAME_NAME" "${@:2}"; }
check() { "$@" || FAILURES=$((FAILURES + 1)); }

# Orca with a folder of its own for its settings, beside any Orca the
# desktop runs, saying nothing aloud: what
# it would speak goes to its log, one "SPEECH OUTPUT" line each. Orca writes
# the log through a buffer, so it is read once Orca has ended.
ORCA_LOG=$WORK/orca.log
"$PYTHON" "$(dirname "$0")/screen_reader.py" orca --disable speech --disable braille \
    --user-prefs "$WORK/orca" --debug-file "$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
ORCA=$!
trap 'kill "$ORCA" 2>/dev/null || true; e2e_stop; rm -rf "$WORK"' EXIT
orca_ready() { "$PYTHON" "$(dirname "$0")/screen_reader.py" running orca; }
e2e_try_wait "Orca to start" orca_ready || { cat "$WORK/orca.out" >&2; e2e_finish; }

e2e_start
e2e_wait_pixel 687 61 "164,125,196" "the Start button"
check reader tree 800 600
check reader press Start
e2e_wait_pixel $(centre 1 1) "99,255,99" "green's opening ball on a1, Start pressed by its action"
check reader tree 800 600

# The keyboard cursor's yellow outline, inset into a cell.
cursor_on() { pixel_is $((8 + 80 * ($1 - 1) + 6)) $((2 + 80 * ($2 - 1) + 6)) "255,221,0"; }
table_read() { SEEN=$(reader description 'Game table'); [ "$SEEN" = "$1" ]; }
for _ in 1 2 3 4; do
    xdotool key Tab
    e2e_try_wait "the table to take the focus" cursor_on 1 1 2>/dev/null && break
done
e2e_wait "the table's description" table_read "a1, green ball"
xdotool key Right
e2e_wait "the cursor on b1" table_read "b1, empty"
xdotool key Left
e2e_wait "the cursor back on a1" table_read "a1, green ball"
xdotool key space
e2e_wait "the ball picked" table_read "a1, green ball, picked"
xdotool key Right
e2e_wait "the cursor on b1 again" table_read "b1, empty"
xdotool key space
e2e_wait_pixel $(centre 2 1) "99,255,99" "green's copy to b1, played by keyboard"
red_moved() { reader find notification "Red (copies|jumps from) .*" 2>/dev/null; }
e2e_wait "the computer's answer told" red_moved

# The pause dialog, the help screen, the statistics and the review, named,
# with their buttons.
check reader press Abort
paused() { reader find dialog "Game paused\.\." 2>/dev/null; }
e2e_wait "the pause dialog" paused
check reader find "push button" Yes
check reader find "push button" No
check reader tree 800 600
check reader press No
help_shown() { reader find dialog Help 2>/dev/null; }
check reader press Help
e2e_wait "the help screen" help_shown
check reader tree 800 600
xdotool key Return
help_gone() { ! help_shown; }
e2e_wait "the help screen closed" help_gone
# Abandoned, the match is kept as a record, which the statistics count and
# the review plays again.
check reader press Abort
e2e_wait "the pause dialog again" paused
check reader press Yes
start_shown() { reader find "push button" Start 2>/dev/null; }
e2e_wait "the start screen again" start_shown
statistics_shown() { reader find dialog Statistics 2>/dev/null; }
xdotool key s
e2e_wait "the statistics" statistics_shown
check reader tree 800 600
xdotool key Escape
e2e_wait "the start screen after the statistics" start_shown
review_shown() { reader find dialog Review 2>/dev/null; }
xdotool key r
e2e_wait "the review" review_shown
check reader tree 800 600
xdotool key Escape
e2e_wait "the start screen after the review" start_shown

# What Orca said, in the order it said it: each cell the cursor reached, the
# pick, green's move and red's answer, each with its cells and the points.
kill -INT "$ORCA"
wait "$ORCA" 2>/dev/null || true
mapfile -t SAID < <(grep -o "SPEECH OUTPUT: '.*'" "$ORCA_LOG" | sed "s/^SPEECH OUTPUT: '//; s/'\$//")
AT=0
expect_said() {  # what extended-regex: said after what was expected before
    while [ "$AT" -lt "${#SAID[@]}" ]; do
        AT=$((AT + 1))
        grep -qE "$2" <<<"${SAID[$((AT - 1))]}" && return 0
    done
    echo "FAIL: Orca did not say $1 (/$2/) after what came before; all it said: ${SAID[*]}" >&2
    FAILURES=$((FAILURES + 1))
}
expect_said "the table as a table" "table with 7 rows 7 columns"
expect_said "the cell under the cursor as the table took the focus" "a1, green ball"
expect_said "the cell the cursor moved to" "b1, empty"
expect_said "the cursor back on a1" "a1, green ball"
expect_said "the ball picked" "a1, green ball, picked"
expect_said "green's move" "Green copies a1 to b1; 3 to 2"
expect_said "the computer's answer" "Red (copies|jumps from) [a-g][1-7] to [a-g][1-7](, turns [a-g][1-7].*)?; [0-9]+ to [0-9]+"

e2e_finish
echo "screen reader: all checks passed"
