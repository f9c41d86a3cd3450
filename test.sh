#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, checks the formatting, builds with warnings as
# errors and runs every test: the whole suite with the rules' self-checks on;
# then the whole program again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and under ThreadSanitizer, each with every unit
# test and the end-to-end scripts that cover its start, its threads and a
# match against "Hard"; then the fuzz targets for 30 seconds each.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh --tests
tools/check_format.sh
# Every file states its copyright and licence (see COPYING and .reuse/dep5).
reuse lint

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLINOR_WERROR=ON \
    -DQUELLINOR_SELF_CHECKS=ON
cmake --build build-tests -j2
ctest --test-dir build-tests --output-on-failure -j2

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUELLINOR_WERROR=ON \
    -DQUELLINOR_SANITIZE=ON
cmake --build build-sanitize -j2
ctest --test-dir build-sanitize --output-on-failure -j2

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLINOR_WERROR=ON \
    -DQUELLINOR_SANITIZE_THREAD=ON
cmake --build build-tsan -j2
ctest --test-dir build-tsan --output-on-failure -j2

cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j2
ctest --test-dir build-fuzz --output-on-failure
