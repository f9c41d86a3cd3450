// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace match {
struct MoveReport;
}

namespace shell {

// A move as a screen reader says it, in one short sentence in the player's
// language: who moved how, from and to which cell (named as the records
// name them), the balls turned and then the points, green's first: "Red
// copies g1 to f2, turns b2 and c3; 3 to 5".
QString moveReading(const match::MoveReport& move);

}  // namespace shell
