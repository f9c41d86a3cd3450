#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# --help and --version print and succeed without a display, the usage
# naming --window and --review too; an unknown option prints the usage and
# fails without opening a window, beside --window as well, as does --review
# without its file. A record that --review cannot review is one line on
# standard error, naming the file and the line, and a failure.
# Usage: command_line.sh PROGRAM
set -uo pipefail
PROGRAM=$1
failures=0
check() {  # what expected-status status output pattern
    if [ "$3" -ne "$2" ] || ! grep -q -- "$5" <<<"$4"; then
        echo "FAIL: $1: exit status $3 (expected $2), output:" >&2
        printf '%s\n' "$4" >&2
        failures=$((failures + 1))
    fi
}
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM" --help 2>&1)
check "--help" 0 $? "$out" "^Usage: quellinor "
check "--help lists --window" 0 0 "$out" "^ *--window "
check "--help lists --review" 0 0 "$out" "^ *--review FILE "
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM" --version 2>&1)
check "--version" 0 $? "$out" "^Quellinor [0-9]*\.[0-9]*\.[0-9]*$"
out=$(timeout 20 xvfb-run -a -s '-screen 0 800x600x24' "$PROGRAM" --frobnicate 2>&1 >/dev/null)
check "an unknown option" 2 $? "$out" "^Usage: quellinor "
out=$(timeout 20 xvfb-run -a -s '-screen 0 800x600x24' "$PROGRAM" --window --frobnicate 2>&1 >/dev/null)
check "an unknown option beside --window" 2 $? "$out" "^Usage: quellinor "
out=$(timeout 20 xvfb-run -a -s '-screen 0 800x600x24' "$PROGRAM" --window --review 2>&1 >/dev/null)
check "--review without its file" 2 $? "$out" "^Usage: quellinor "
record=$(mktemp)
trap 'rm -f "$record"' EXIT
printf '# green: human\n# red: human\n# size: 5\n# style: Default\nnot a move\n' >"$record"
out=$(timeout 20 xvfb-run -a -s '-screen 0 800x600x24' "$PROGRAM" --review "$record" 2>&1 >/dev/null)
check "a record that cannot be read" 1 $? "$out" "^quellinor: cannot review $record: line 5: "
out=$(timeout 20 xvfb-run -a -s '-screen 0 800x600x24' "$PROGRAM" --review="$record.missing" 2>&1 >/dev/null)
check "a record file that is not there" 1 $? "$out" "^quellinor: cannot review $record.missing: No such file or directory$"
[ "$failures" -eq 0 ] || exit 1
echo "command line: --help, --version, an unknown option and a record that cannot be reviewed answered"
