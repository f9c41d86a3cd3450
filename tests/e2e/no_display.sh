#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Without a display the program says so in one line and fails, instead of
# the platform's abort and core dump.
# Usage: no_display.sh PROGRAM
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | grep -vc 'XDG_RUNTIME_DIR')
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q 'no display' <<<"$output"; then
    echo "FAIL: exit status $status, output:" >&2
    printf '%s\n' "$output" >&2
    exit 1
fi
echo "no display: one line, exit status 1"
