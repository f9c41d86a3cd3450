#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game installed the way a package lays it out: the program and its Data/
# in lib/quellinor, a launcher in bin/, the desktop entry, the icon, the
# AppStream description, the manual page and the copyright file and changelog. Started through the launcher from an unrelated
# working folder, it shows its start screen and Esc leaves the settings file
# and the look file beside it in the installed Data/; with that folder
# read-only, as in a system-wide install, both are read from and written to
# the user's configuration folder instead.
# Usage: install.sh PROGRAM (installs from PROGRAM's build folder; runs itself
# on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"

build=$(cd "$(dirname "$1")" && pwd)
WORK=$(mktemp -d)
# Data/ is made read-only below; writable again, so that it can be removed.
trap 'e2e_stop; chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
prefix=$WORK/prefix
app=$prefix/lib/quellinor
id=org.example.quellinor

for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: tools/deps.sh --tests installs it" >&2
        exit 1
    }
done

if ! cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1; then
    cat "$WORK/install.log" >&2
    exit 1
fi

# The layout.
for file in lib/quellinor/quellinor \
    lib/quellinor/Data/{1.wav,11.wav,2.wav,111.wav,3.wav,4.wav,music.mp3,options.mp3} \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/quellinor.svg share/man/man6/quellinor.6.gz \
    share/doc/quellinor/copyright share/doc/quellinor/changelog.gz; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed" >&2; FAILURES=$((FAILURES + 1)); }
done
expect_equal "$(readlink "$prefix/bin/quellinor")" "../lib/quellinor/quellinor" "the launcher"
# Only the Debian package moves the launcher to games/ (tests/e2e/package.sh).
expect_equal "$(ls "$prefix")" "$(printf 'bin\nlib\nshare')" "the folders of a plain install"
for size in 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/quellinor.png
    expect_equal "$(identify -format '%m %wx%h' "$png" 2>&1)" "PNG ${size}x$size" "the $size pixel icon"
    # The corners of the icon are transparent, its middle is not.
    expect_equal "$(convert "$png" -format '%[fx:int(255*p{0,0}.a)] %[fx:int(255*p{w/2,h/2}.a)]' info:)" \
        "0 255" "the $size pixel icon's transparency"
done

# The desktop entry and the AppStream description pass the desktop's checks.
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" >&2 || FAILURES=$((FAILURES + 1))
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
    { cat "$WORK/appstream.log" >&2; FAILURES=$((FAILURES + 1)); }
expect_equal "$(grep -E '^(Name|Exec|Icon|Categories)=' "$desktop" | sort | tr '\n' ' ')" \
    "Categories=Game;BoardGame; Exec=quellinor Icon=quellinor Name=Quellinor " "the desktop entry"
# Both name the game and say what it is in every language it speaks.
for ts in "$(dirname "$0")"/../../translations/quellinor_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#quellinor_}
    for key in Name GenericName Comment Keywords; do
        SEEN=$(grep -c "^$key\[$language\]=" "$desktop" || true)
        expect "the desktop entry's $key in $language" test "$SEEN" -eq 1
    done
    for element in name summary; do
        SEEN=$(grep -c "<$element xml:lang=\"$language\">" "$prefix/share/metainfo/$id.metainfo.xml" || true)
        expect "the AppStream $element in $language" test "$SEEN" -eq 1
    done
done
e2e_finish

# Through the launcher, from elsewhere: the program finds its Data/ through
# its resolved file, so the sounds are found and the settings land there.
mkdir "$WORK/elsewhere" "$WORK/config"
cd "$WORK/elsewhere"
export XDG_CONFIG_HOME=$WORK/config
# A session's folder of its own, as every desktop session has: the sound
# server's client, which the game brings up once its first frame shows,
# keeps its runtime files there (without one, it links a folder in /tmp from
# the configuration folder).
mkdir -m 700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run
E2E_PROGRAM=$prefix/bin/quellinor
e2e_game_name "$E2E_PROGRAM"
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the installed program's first drawing"
e2e_wait_still "the options panel to slide out"
expect_pixel 88 42 "129,67,99" "the 7 x 7 table's inner grid line"
expect_pixel 568 42 "161,161,161" "the 7 x 7 table's right border"
xdotool mousemove 300 300 key Escape
e2e_wait_exit 10
expect_settings "$app/Data/quellinor.cfg" "the settings file in the installed Data/" size=7
expect_equal "$(cat "$app/Data/quellinor-look.cfg" 2>&1)" "$(printf 'marked-red=0\ncell-names=0')" \
    "the look file beside it"
expect_equal "$(find "$WORK/elsewhere" "$WORK/config" "$prefix/bin" -mindepth 1 ! -name quellinor)" "" \
    "files left outside the installed Data/"
e2e_finish

# A system-wide install: Data/ belongs to the system. The user's file, here a
# two-player 5 x 5 table, is read and written back at Esc.
rm "$app/Data/quellinor.cfg" "$app/Data/quellinor-look.cfg"
chmod a-w "$app/Data" "$app"
mkdir "$XDG_CONFIG_HOME/quellinor"
user_file=$XDG_CONFIG_HOME/quellinor/quellinor.cfg
settings_line mode=two-players size=5 >"$user_file"
touch -d '2000-01-01' "$user_file"
e2e_start
e2e_wait_pixel 48 42 "50,0,70" "the installed program's first drawing"
e2e_wait_still "the options panel to slide out"
expect_pixel 408 42 "161,161,161" "the 5 x 5 table's right border, read from the user's file"
xdotool mousemove 300 300 key Escape
e2e_wait_exit 10
expect_settings "$user_file" "the settings file in the user's configuration folder" \
    mode=two-players size=5
[ "$user_file" -nt "$WORK/install.log" ] ||
    { echo "FAIL: the user's settings file was not written at Esc" >&2; FAILURES=$((FAILURES + 1)); }
expect_equal "$(cat "$XDG_CONFIG_HOME/quellinor/quellinor-look.cfg" 2>&1)" "$(printf 'marked-red=0\ncell-names=0')" \
    "the look file beside the user's settings file"
expect_equal "$(ls -A "$app/Data" | sort | tr '\n' ' ')" "1.wav 11.wav 111.wav 2.wav 3.wav 4.wav music.mp3 options.mp3 " \
    "the read-only Data/ left alone"
e2e_finish
echo "install: all checks passed"
