#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Debian package as CPack makes it: lintian finds no error and no
# warning in it, the launcher is in /usr/games, the manual page and the
# documents Debian asks for are there, and the game unpacked from it starts
# through /usr/games/quellinor and quits with Esc.
# Usage: package.sh PROGRAM (packages PROGRAM's build folder; runs itself on a
# private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

build=$(cd "$(dirname "$1")" && pwd)
WORK=$(mktemp -d)
trap 'e2e_stop; rm -rf "$WORK"' EXIT

for tool in cpack lintian dpkg-deb man; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: tools/deps.sh --tests installs it" >&2
        exit 1
    }
done

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$WORK/cpack" >"$WORK/cpack.log" 2>&1; then
    cat "$WORK/cpack.log" >&2
    exit 1
fi
deb=$(find "$WORK/cpack" -maxdepth 1 -name 'quellinor_*.deb')
[ -f "$deb" ] || { echo "FAIL: cpack made no package" >&2; exit 1; }
version=$(dpkg-deb -f "$deb" Version)

# Informational tags may stay (see docs/packaging.md); errors and warnings
# fail, and are printed so that the log shows which.
lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>/dev/null ||
    { echo "FAIL: lintian:" >&2; cat "$WORK/lintian.log" >&2; FAILURES=$((FAILURES + 1)); }

root=$WORK/root
dpkg-deb -x "$deb" "$root"
expect_equal "$(readlink "$root/usr/games/quellinor")" "../lib/quellinor/quellinor" "the launcher in /usr/games"
expect_equal "$(ls "$root/usr" | tr '\n' ' ')" "games lib share " "the folders in /usr"
expect_equal "$(zcat "$root/usr/share/doc/quellinor/changelog.gz" | head -1)" \
    "quellinor ($version) unstable; urgency=medium" "the changelog's newest entry"
expect_equal "$(head -1 "$root/usr/share/doc/quellinor/copyright")" \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "the copyright file's format"

# The manual page: what whatis and apropos list, the package's version in its
# footer, and every section a player looks for.
page=$root/usr/share/man/man6/quellinor.6.gz
expect_equal "$(lexgrog "$page" 2>&1)" \
    "$page: \"quellinor - board game: copy and jump balls, turn the opponent's\"" "the page's whatis entry"
expect_equal "$(zcat "$page" | sed -n 's/^\.TH "QUELLINOR" "6" "[0-9-]*" "\(.*\)" "Games"$/\1/p')" \
    "Quellinor $version" "the version on the page's title line"
expect_equal "$(MANWIDTH=80 man -l "$page" 2>/dev/null | grep -E '^[A-Z]+$' | tr '\n' ' ')" \
    "NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT COPYRIGHT " "the page's sections"

# The translations are compiled into the program: it speaks German from the
# package too.
expect_equal "$(LANGUAGE=de "$root/usr/games/quellinor" --help | head -1)" "Aufruf: quellinor [OPTION]..." \
    "the packaged program's usage in German"
e2e_finish

# The game as the package lays it out, started through /usr/games: it finds
# its Data/ beside the real program, draws its table and quits at Esc.
mkdir "$WORK/elsewhere" "$WORK/config"
cd "$WORK/elsewhere"
export XDG_CONFIG_HOME=$WORK/config
# The matches and the data folder's lock too: the home folder is shared
# with whatever else runs on the machine.
export XDG_DATA_HOME=$WORK/data
E2E_PROGRAM=$root/usr/games/quellinor
e2e_game_name "$E2E_PROGRAM"
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the packaged program's first drawing"
xdotool key Escape
e2e_wait_exit 10
[ -f "$root/usr/lib/quellinor/Data/quellinor.cfg" ] ||
    { echo "FAIL: the settings file did not land in the package's Data/" >&2; FAILURES=$((FAILURES + 1)); }
e2e_finish
echo "package: all checks passed"
