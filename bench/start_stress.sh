#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the game many times on a busy machine and counts the starts that
# went wrong: a crash that comes once in a thousand starts comes every day
# for somebody. Each start is the player's first (no settings file), on a
# 640 x 480 screen (the stage scaled down), with two busy loops beside it so
# that the program's threads are preempted at unlucky moments; it must show
# its window and, half a second later, quit with status 0 on Esc. A crash prints the program's
# standard error and the backtrace of every thread from its core.
#
# Usage: bench/start_stress.sh PROGRAM [STARTS]   (STARTS: 2000 unless given)
# Needs what the end-to-end tests need (Xvfb, xdotool) and gdb.
if [ -z "${E2E_INSIDE:-}" ]; then
    E2E_INSIDE=1 exec xvfb-run -a -s '-screen 0 640x480x24 -noreset' "$0" "$@"
fi
. "$(dirname "$0")/../tests/e2e/lib.sh"

e2e_setup "$1"
STARTS=${2:-2000}
BUSY=()
for _ in 1 2; do
    sh -c 'while :; do :; done' &
    BUSY+=($!)
done
trap 'e2e_stop; kill "${BUSY[@]}" 2>/dev/null; rm -rf "$WORK"' EXIT

crashes=0
failed=0
begin=$SECONDS
for start in $(seq "$STARTS"); do
    rm -f "$WORK/Data/quellinor.cfg"
    before=$FAILURES
    EXIT_STATUS=0
    if e2e_start; then
        sleep 0.5  # the first frames and the options panel's slide begin
        xdotool key Escape
        e2e_wait_exit 10 || { e2e_stop; EXIT_STATUS=0; }
    fi
    if [ "$FAILURES" -ne "$before" ]; then
        failed=$((failed + 1))
        [ "$EXIT_STATUS" -le 128 ] || crashes=$((crashes + 1))
    fi
    [ $((start % 100)) -ne 0 ] || echo "$start starts, $crashes crashes, $failed failed starts"
done
echo "starts: $STARTS in $((SECONDS - begin)) s; crashes: $crashes; failed starts: $failed"
[ "$failed" -eq 0 ]
