// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace shell {

// Tells Qt, once, that a screen reader knows the board area as a table of
// cells, rows from the top and columns from the left, each cell named by
// what the board area reads of it ("b3, red ball"), the cell under the
// keyboard cursor the focused one while the table has the focus: a reader
// speaks each cell the cursor reaches, as in a spreadsheet. Called by the
// board area's constructor.
void installBoardReading();

}  // namespace shell
