#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Quellinor in Release into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUELLINOR_TESTS=OFF
cmake --build build -j2
exec ./build/quellinor
