#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program under valgrind's memcheck on a private X server: it starts
# with sound and animated windows on, Start is clicked, green and the "Easy"
# computer make a few moves, and Esc shrinks the window away. Passes when
# valgrind reports no invalid access and no definite leak outside the
# suppressions of the platform's libraries in tools/valgrind/platform.supp.
# The full log is kept as build-valgrind/valgrind.log.
# Usage: tools/valgrind_play.sh [PROGRAM]   (default: builds build-valgrind/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/e2e/lib.sh"
if [ -z "${E2E_INSIDE:-}" ]; then
    "$root/tools/deps.sh" --tests
    program=${1:-}
    if [ -z "$program" ]; then
        cmake -S "$root" -B "$root/build-valgrind" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DQUELLINOR_TESTS=OFF >/dev/null
        cmake --build "$root/build-valgrind" -j2
        program=$root/build-valgrind/quellinor
    fi
    e2e_on_virtual_display "$(realpath "$program")"
fi
# Under valgrind the program runs some twenty times slower.
E2E_TIMEOUT=240

e2e_setup "$1"
e2e_settings size=7 sound=on animation=on
cp "$(dirname "$1")"/Data/*.wav "$(dirname "$1")"/Data/*.mp3 "$WORK/Data/"
log=$(dirname "$1")/valgrind.log

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --num-callers=40 --error-exitcode=99 \
    --child-silent-after-fork=yes -s \
    --suppressions="$root/tools/valgrind/platform.supp" --gen-suppressions=all \
    --log-file="$log" "$WORK/quellinor" >"$WORK/stdout" 2>"$WORK/stderr" &
PROGRAM=$!
until window_shown; do
    kill -0 "$PROGRAM" 2>/dev/null || {
        echo "FAIL: the program ended before its window appeared" >&2
        cat "$WORK/stderr" >&2
        exit 1
    }
    sleep 0.2
done
e2e_wait_pixel 687 61 "164,125,196" "the Start button"

xdotool mousemove 687 61 click 1  # Start
e2e_wait_pixel $(centre 1 1) "99,255,99" "green opening ball (1, 1)"
# The opening table, once the options panel has slid off it.
whole_table() { SEEN=$(e2e_screen read "$WORK/shot.ppm" 7); [[ $SEEN != *"?"* ]]; }
e2e_wait "the opening table" whole_table
table=$SEEN
for turn in 1 2 3; do
    e2e_play_green "$table"
    echo "turn $turn: green $GREEN_MOVE"
    e2e_wait "turn $turn: red's answer to green's move $GREEN_MOVE" answered "$FOR_RED" 1
    table=$SEEN
done

xdotool mousemove 300 300 key Escape
e2e_wait_exit 240 || FAILURES=$((FAILURES + 1))

echo "valgrind log: $log"
grep -E "^==[0-9]+== +(ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed):" \
    "$log" | sed -E 's/^==[0-9]+== +//'
echo "suppressions used (times, name):"
grep -E "^--[0-9]+-- used_suppression" "$log" | sed -E 's/^--[0-9]+-- used_suppression: +/  /; s/ [^ ]*platform.supp:[0-9]+//'
grep -q "ERROR SUMMARY: 0 errors" "$log" || {
    echo "FAIL: valgrind reported errors (see $log)" >&2
    FAILURES=$((FAILURES + 1))
}
e2e_finish
echo "valgrind play: no invalid access and no definite leak"
