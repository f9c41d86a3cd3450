// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace match {
struct Game;
}

namespace shell {

// The windows that show the game hold it read-only and change it only
// through the rules' verbs, which they hand to the main window: it runs the
// verb on the game and then brings the whole screen up to date.
using GameVerb = std::function<void(match::Game&)>;
using RunVerb = std::function<void(const GameVerb&)>;

}  // namespace shell
