#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game's files against what the machine does to them. A second game on
# the same data folder is refused with a line while the first plays on; a
# game killed during a resumed match brings it back at the next start; and,
# as root, a full disk (a 64 KiB file system for the data folder) leaves the
# settings and the kept match as they were, with a line naming the file.
# Usage: data_files.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

e2e_setup "$1"
DATA=$WORK/Data

table_is() {  # size expected
    SEEN=$(e2e_screen read "$WORK/shot.ppm" "$1")
    [ "$SEEN" = "$2" ]
}
start_and_move() {
    e2e_wait_pixel 687 61 "164,125,196" "the Start button"
    xdotool mousemove 687 61 click 1  # Start
    e2e_wait "the opening table" table_is 5 "G...R...............R...G"
    click_cell 1 1
    click_cell 2 2
    e2e_wait "green's copy" table_is 5 "G...R.G.............R...G"
}

# Two games, one data folder: the second brings the first to the front and
# gives it the keyboard before it ends.
e2e_settings mode=two-players size=5 animation=off
e2e_start
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ {print $4}')"
second=0
timeout 10 "$WORK/quellinor" 2>"$WORK/second.stderr" >/dev/null || second=$?
expect_equal "$second" 1 "the second game's exit status"
SEEN=$(cat "$WORK/second.stderr")
expect "the second game says why" grep -q "another Quellinor is playing with the files in" \
    "$WORK/second.stderr"
e2e_running "the first game, after the second was refused" || e2e_finish
SEEN=$(xdotool getwindowfocus)
expect "the first game's window given the keyboard" test "$SEEN" = "$(game_window)"

# Killed during a resumed match: the match comes back again.
start_and_move
xdotool key Escape
e2e_wait_exit 10
expect "the match kept at quit" test -s "$DATA/kept-match.txt"
for start in 1 2; do
    e2e_start
    e2e_wait_pixel 196 250 "0,0,255" "the pause dialog over the kept match (start $start)"
    kill -9 "$PROGRAM"
    wait "$PROGRAM" 2>/dev/null || true
    PROGRAM=
done
expect "the kept match, aside while it is played" test -s "$DATA/kept-match.resumed.txt"
e2e_start
e2e_wait_pixel 196 250 "0,0,255" "the pause dialog over the match killed twice"
xdotool key Escape  # No: play on
e2e_wait "the kept table" table_is 5 "G...R.G.............R...G"
xdotool key Escape
e2e_wait_exit 10

if [ "$(id -u)" -ne 0 ]; then
    echo "data files: the full disk needs root to mount a small file system; passed over"
    e2e_finish
fi
# A full disk: the data folder on a 64 KiB file system filled to the brim.
# The sounds stay behind (they would not fit): the game plays silent, as
# with a sound missing.
mv "$DATA" "$WORK/Data.before"
mkdir "$DATA"
mount -t tmpfs -o size=64k tmpfs "$DATA"
trap 'umount "$DATA" 2>/dev/null; e2e_stop; rm -rf "$WORK"' EXIT
cp "$WORK/Data.before/quellinor.cfg" "$DATA/"
settings_before=$(cat "$DATA/quellinor.cfg")
dd if=/dev/zero of="$DATA/filler" bs=1k count=128 2>/dev/null || true
e2e_start
start_and_move
xdotool key Escape
e2e_wait_exit 10
expect_equal "$(cat "$DATA/quellinor.cfg")" "$settings_before" "the settings on a full disk"
expect "no empty kept match" test ! -e "$DATA/kept-match.txt"
SEEN=$(cat "$WORK/stderr")
expect "the kept match's failed write named" grep -q "kept-match.txt could not be written: " \
    "$WORK/stderr"
expect "nothing half-written left" test -z "$(ls "$DATA" | grep part || true)"
echo "data files: a second game refused, a resumed match kept over kills, a full disk"
e2e_finish
