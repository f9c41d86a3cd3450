#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the fuzz targets for longer than ./test.sh does: each for SECONDS
# (600 by default), keeping what it finds in build-fuzz/corpus/. A failing
# input is written to build-fuzz/ as crash-* and the run fails.
# Usage: tests/fuzz/fuzz_long.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
tools/deps.sh --tests
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j2

cd build-fuzz
for target in settings_line match_text peer_message; do
    mkdir -p "corpus/$target"
    "./${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        "corpus/$target" "../tests/fuzz/corpus/$target" 2>&1 |
        grep -vE '^#[0-9]+\s+(NEW|REDUCE|pulse)'
done
