// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <optional>

namespace shell {

// The size of the primary screen in pixels, asked straight from the X server
// before any Qt application exists: the screen of the primary RandR output,
// else of the first lit output, else the whole X screen (as Qt takes its
// primary screen). Nothing when the program will not run on X (another
// platform is chosen, or a Wayland session or display is announced), or no X
// server answers.
std::optional<QSize> primaryScreenSizeFromX();

}  // namespace shell
