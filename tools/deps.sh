#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quellinor need,
# skipping those already present. Every package is listed here once.
set -euo pipefail

build=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
       libgl-dev libgtest-dev libgmock-dev libbenchmark-dev libmp3lame-dev)
run=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils
     fonts-bebas-neue fonts-urw-base35 fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
endtoend=(xvfb xauth xdotool imagemagick)

wanted=("${build[@]}" "${run[@]}")
[ "${1:-}" = "--tests" ] && wanted+=("${endtoend[@]}")

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Please install these Debian packages as root: ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
