#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The long soak: random clicks, ticks, pauses, option panel verbs, dialogs
# and quits over every game mode, table size and style, a million events by
# default, in a Debug build of the core with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-soak/). After every event the board, the
# turn, the points and the screen are checked; ./test.sh runs the same soak
# shorter.
# Usage: tools/soak/soak.sh [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/../.."
events=${1:-1000000}
tools/deps.sh --tests

cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=Debug -DQUELLINOR_WERROR=ON \
    -DQUELLINOR_CORE_ONLY=ON -DQUELLINOR_SANITIZE=ON >/dev/null
cmake --build build-soak -j2 --target quellinor_core_tests

start=$(date +%s)
QUELLINOR_SOAK_EVENTS=$events build-soak/tests/quellinor_core_tests \
    --gtest_filter='MatchSoak.EveryVerb*'
echo "soak: $events events under ASan and UBSan in $(($(date +%s) - start)) s"
