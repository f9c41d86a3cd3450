#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A whole 7 x 7 match against the "Hard" computer, played by clicking to the
# game-over dialog, as computer_match.sh plays one against "Easy".
# Usage: hard_match.sh PROGRAM
E2E_STRENGTH=hard exec "$(dirname "$0")/computer_match.sh" "$@"
