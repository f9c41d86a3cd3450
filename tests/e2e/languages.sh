#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game in the player's language. Started with LANGUAGE=de it shows German
# captions on the start screen and in the help screen, and those screens
# differ from the English ones only where texts stand; its usage and its
# line without a display are German too.
# Usage: languages.sh PROGRAM (runs itself on a private X server).
. "$(dirname "$0")/lib.sh"
e2e_on_virtual_display "$@"
e2e_setup "$1"
e2e_settings mode=two-players size=5 sound=off animation=off

usage=$(LANGUAGE=de "$WORK/quellinor" --help)
SEEN=$usage
expect "the usage in German" grep -q '^Aufruf: quellinor \[OPTION\]' <<<"$usage"
expect "the usage's options as they are" grep -q -- '--window  *im Fenster' <<<"$usage"
alone=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=de "$WORK/quellinor" 2>&1 |
    grep -v XDG_RUNTIME_DIR) || true
expect_equal "$alone" \
    "quellinor: keine Anzeige, auf der sich das Spielfenster öffnen ließe (ist DISPLAY gesetzt?)" \
    "the line without a display"

# The start screen and the help screen, as capture.sh takes them: the mouse
# parked on the bare background, the help screen's moving labels masked.
park() { xdotool mousemove 600 580; }
shots() {  # language
    LANGUAGE=$1 e2e_start
    e2e_wait_pixel 48 42 "50,0,70" "the table's first drawing ($1)"
    park
    e2e_wait_still "the start screen ($1)"
    cp "$WORK/shot.ppm" "$WORK/start-$1.ppm"
    xdotool mousemove 687 471 click 1  # Help
    park
    rm -f "$WORK/previous.ppm"
    e2e_wait "the help screen to settle ($1)" eval 'e2e_mask_help && screen_still'
    cp "$WORK/shot.ppm" "$WORK/help-$1.ppm"
    xdotool key Return  # the help screen closed
    e2e_wait_pixel 288 202 "50,0,70" "the help screen to close ($1)"
    xdotool key Escape
    e2e_wait_exit 10
}
shots en
shots de

# How many pixels differ between two screenshots, within a rectangle
# "x,y,width,height" or, with "outside" and a list of them, outside all.
differing_within() {  # a b x,y,width,height
    local x y w h
    IFS=, read -r x y w h <<<"$3"
    convert "$1" -crop "${w}x$h+$x+$y" +repage "$WORK/a.ppm"
    convert "$2" -crop "${w}x$h+$x+$y" +repage "$WORK/b.ppm"
    compare -metric AE "$WORK/a.ppm" "$WORK/b.ppm" null: 2>&1 || true
}
differing_outside() {  # a b x,y,width,height...
    local a=$1 b=$2 draws=() x y w h
    shift 2
    for rect in "$@"; do
        IFS=, read -r x y w h <<<"$rect"
        draws+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    done
    convert "$a" "$b" -compose difference -composite -colorspace gray -threshold 0 \
        -fill black "${draws[@]}" -format '%[fx:round(mean*w*h)]' info:
}

# On the stage: Start, Options, Help, the table's style caption, which
# for the 5 x 5 table stands at (165, 411), and the list of keys. Start is
# "Start" in German too.
START=645,40,85,43
OPTIONS=645,88,85,43
HELP=645,450,84,43
CAPTION=165,411,97,35
KEY_HINTS=620,194,147,164
for rect in "$OPTIONS" "$HELP" "$CAPTION" "$KEY_HINTS"; do
    SEEN="$(differing_within "$WORK/start-en.ppm" "$WORK/start-de.ppm" "$rect") differing pixels"
    expect "the start screen's text at $rect in German" test "${SEEN%% *}" -gt 0
done
expect_equal "$(differing_outside "$WORK/start-en.ppm" "$WORK/start-de.ppm" \
    "$START" "$OPTIONS" "$HELP" "$CAPTION" "$KEY_HINTS")" 0 \
    "pixels that differ on the start screen outside its texts"

# The help screen, its corner at (140, 59): the rules, the news and the
# lines about its makers (each block from its first row to the end of its
# last, across the text area, the smiley after the rules with them), its
# Ok and its Keys; the title and the headings are masked. Beside it the
# stage's texts show as on the start screen.
RULES=164,130,530,131
NEWS=164,293,530,98
ABOUT=164,427,530,82
HELP_OK=372,515,73,21
HELP_KEYS=610,515,73,21
for rect in "$RULES" "$NEWS" "$ABOUT" "$HELP_OK" "$HELP_KEYS"; do
    SEEN="$(differing_within "$WORK/help-en.ppm" "$WORK/help-de.ppm" "$rect") differing pixels"
    expect "the help screen's text at $rect in German" test "${SEEN%% *}" -gt 0
done
expect_equal "$(differing_outside "$WORK/help-en.ppm" "$WORK/help-de.ppm" \
    "$RULES" "$NEWS" "$ABOUT" "$HELP_OK" "$HELP_KEYS" "$START" "$OPTIONS" "$HELP" "$CAPTION" \
    "$KEY_HINTS")" 0 \
    "pixels that differ on the help screen outside its texts"
e2e_finish
echo "languages: German on the start screen and the help screen, only in their texts"
