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
#
# The program meets two kinds of machine: one with no session bus (a build
# server) and a desktop, where Qt's accessibility and platform theme talk
# to the session bus and the accessibility bus from a D-Bus thread of Qt's.
# Each leg runs one of them whatever the machine it runs on: the whole suite
# and the AddressSanitizer leg with the session bus's address unset (where
# dbus-x11 is installed libdbus then starts a bus of its own for the X
# server), the ThreadSanitizer leg, where that thread matters most, with each
# end-to-end script on a private session bus with the accessibility bus; the
# screen-reader test, in the whole suite, has such a bus of its own.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh --tests
tools/check_format.sh
# Every file states its copyright and licence (see COPYING and .reuse/dep5).
reuse lint

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLINOR_WERROR=ON \
    -DQUELLINOR_SELF_CHECKS=ON
cmake --build build-tests -j2
env -u DBUS_SESSION_BUS_ADDRESS ctest --test-dir build-tests --output-on-failure -j2

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUELLINOR_WERROR=ON \
    -DQUELLINOR_SANITIZE=ON
cmake --build build-sanitize -j2
env -u DBUS_SESSION_BUS_ADDRESS ctest --test-dir build-sanitize --output-on-failure -j2

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLINOR_WERROR=ON \
    -DQUELLINOR_SANITIZE_THREAD=ON
cmake --build build-tsan -j2
E2E_SESSION_BUS=1 ctest --test-dir build-tsan --output-on-failure -j2

cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j2
ctest --test-dir build-fuzz --output-on-failure
