// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/widgets/verb_runner.h"

class QKeyEvent;

namespace shell {

// The keys a player uses on a match besides playing it: Ctrl+Z or Backspace
// takes a move back and Ctrl+Shift+Z or Ctrl+Y plays it again, as in the
// editors and games of every desktop; H asks for a hint. The verb such a key
// runs, or none for any other key.
GameVerb matchKeyVerb(const QKeyEvent& event);

}  // namespace shell
