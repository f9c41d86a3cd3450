#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a C++ file of the project differs from what clang-format makes
# of it with the committed .clang-format; prints the files that drift.
# Run clang-format -i on them to fix.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
drifted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || drifted+=("$file")
done
if [ ${#drifted[@]} -ne 0 ]; then
    echo "not formatted with .clang-format (run clang-format -i on them):" >&2
    printf '  %s\n' "${drifted[@]}" >&2
    exit 1
fi
echo "formatting: ${#files[@]} files as .clang-format says"
