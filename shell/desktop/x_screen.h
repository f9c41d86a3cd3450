// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "shell/desktop/screen_scale.h"

namespace shell {

// The screens Qt will find on the X server, asked straight from it before
// any Qt application exists: the active RandR monitors (one per lit output
// unless the user defined others), by the names Qt gives its screens. A
// server without RandR 1.5 gives its whole X screen, unnamed. Nothing when the
// program will not run on X (another platform is chosen, or a Wayland session
// or display is announced), or no X server answers.
std::optional<std::vector<NamedScreen>> screensFromX();

}  // namespace shell
