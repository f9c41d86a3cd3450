#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages that Quellinor needs, skipping those already
# present. Every package is listed here once.
#   tools/deps.sh          what building and playing need (qt6-tools-dev and
#                          qt6-l10n-tools: CMake's Qt6LinguistTools, with
#                          lupdate and lrelease, for the translations)
#   tools/deps.sh --tests  that, plus the test and benchmark frameworks, the
#                          tools of the end-to-end tests, clang for the fuzz
#                          targets, valgrind, gdb (the end-to-end tests read
#                          a crashed program's core), clang-format, reuse (the
#                          licence check), lintian and man-db (the package's
#                          checks)
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
       qt6-tools-dev qt6-l10n-tools
       libgl-dev libmp3lame-dev libxcb1-dev libxcb-randr0-dev libfontconfig-dev libmpg123-dev scdoc)
run=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils
     fonts-bebas-neue fonts-urw-base35 fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
tests=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick python3
       pulseaudio pulseaudio-utils sox desktop-file-utils appstream clang libclang-rt-14-dev
       valgrind gdb libx11-dev libxdamage-dev clang-format reuse lintian man-db openbox tint2 x11-utils
       sway xwayland qt6-wayland grim wtype dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca)
bench=(pipewire wireplumber pipewire-pulse dbus-daemon)

wanted=("${build[@]}" "${run[@]}")
case "${1:-}" in
    "") ;;
    --tests) wanted+=("${tests[@]}") ;;
    --bench) wanted+=("${tests[@]}" "${bench[@]}") ;;
    *)
        echo "usage: $0 [--tests | --bench]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo clears the environment, so the non-interactive front end is passed
# through explicitly.
if [ "$(id -u)" -eq 0 ]; then
    as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
    echo "Please install these Debian packages as root: ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
