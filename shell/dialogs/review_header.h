// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "match/review_state.h"

namespace shell {

// The review's header, from the record's headers and the table as the match
// ended: who played, when, and how it ended, with the final points:
// "Green (human) against red ("Easy") · 02/01/2027 14:20 · Green won, 39
// balls to 10". A header the record lacks, or holds a value none of ours
// writes, is left out; the points always stand.
QString reviewHeaderWords(const match::Review& review);

}  // namespace shell
