// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "match/frontend.h"
#include "match/move_report.h"
#include "render/rgb.h"

// Readable failure messages for the value types the tests compare.
namespace render {
inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "RGB(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}
}  // namespace render

namespace match {
inline void PrintTo(Effect e, std::ostream* os) {
    *os << "effect " << static_cast<int>(e);
}
inline void PrintTo(const MoveReport& m, std::ostream* os) {
    *os << (m.mover == Cell::Green ? "green " : "red ")
        << (m.kind == MoveKind::Copy ? "copies " : "jumps ") << cellText(m.from) << "-"
        << cellText(m.to) << " turning";
    for (const CellName& c : m.turned) {
        *os << " " << cellText(c);
    }
    *os << "; " << m.greenPoints << " to " << m.redPoints;
}
}  // namespace match
