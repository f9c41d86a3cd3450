// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace match {

// The integer nearest to v, an exact half going to the even neighbour
// (nearest(2.5) = 2, nearest(3.5) = 4). The marker's and the clock's tick
// counts depend on this rule, so it is std::nearbyint in the default rounding
// mode, never std::round, which takes halves away from zero.
inline int nearest(double v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace match
