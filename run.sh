#!/usr/bin/env bash
# Installs what is missing, builds Quellinor in Release into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUELLINOR_TESTS=OFF
cmake --build build -j2
exec ./build/quellinor
