#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Compares two folders of screenshots from capture.sh pixel by pixel: prints
# the number of differing pixels of every PNG in either folder, and fails if
# any differs or is missing on one side.
# Usage: compare.sh BEFORE_DIR AFTER_DIR
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 BEFORE_DIR AFTER_DIR (two folders)" >&2
    exit 2
fi
names=$(find "$1" "$2" -maxdepth 1 -name '*.png' -printf '%f\n' | sort -u)
[ -n "$names" ] || { echo "no PNG files in $1 or $2" >&2; exit 1; }
status=0
while read -r name; do
    if [ ! -f "$1/$name" ] || [ ! -f "$2/$name" ]; then
        echo "$name: missing in $([ -f "$1/$name" ] && echo "$2" || echo "$1")"
        status=1
        continue
    fi
    # compare prints the count on stderr and exits 1 when the images differ,
    # 2 when it cannot compare them (as with different sizes).
    pixels=$(compare -metric AE "$1/$name" "$2/$name" null: 2>&1) || true
    echo "$name: $pixels"
    [ "$pixels" = 0 ] || status=1
done <<<"$names"
exit $status
