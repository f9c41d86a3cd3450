// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace shell {

// The names the records and the review give a table's columns, "a", "b",
// ... from the left, and its rows, "1", "2", ... from the top; both counted
// from 1.
QString columnName(int column);
QString rowName(int row);

// The colour the names are written in, on the table's dark ground.
inline constexpr QColor kCellNameColour{192, 192, 192};
inline constexpr int kCellNamePixels = 11;

// Paints the names over the board picture, in its own pixels, never into
// it: each column's letter in the lower left corner of its cell in the last
// row, each row's number in the upper right corner of its cell in the last
// column, small enough to stay clear of the balls.
void paintCellNames(QPainter& painter, int tableSize);

}  // namespace shell
