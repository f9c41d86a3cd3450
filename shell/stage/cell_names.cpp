// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/cell_names.h"

#include <QPainter>

#include "match/match_record.h"
#include "render/canvas.h"
#include "shell/widgets/controls.h"

namespace shell {

namespace {

// From a cell's corner to its name, inside the grid lines and the
// selection frames' insets.
constexpr int kInset = 5;
constexpr int kNameBox = 14;

}  // namespace

QString columnName(int column) {
    return QString::fromStdString(match::cellText({column, 1})).left(1);
}

QString rowName(int row) {
    return QString::fromStdString(match::cellText({1, row})).mid(1);
}

void paintCellNames(QPainter& painter, int tableSize) {
    painter.save();
    painter.setFont(pixelFont(QStringLiteral("Arial"), kCellNamePixels));
    painter.setPen(kCellNameColour);
    const int cell = render::Canvas::kCellSize;
    const int far = cell * tableSize;
    for (int i = 1; i <= tableSize; ++i) {
        painter.drawText(
            QRect(cell * (i - 1) + kInset, far - kInset - kNameBox, kNameBox, kNameBox),
            Qt::AlignLeft | Qt::AlignBottom, columnName(i));
        painter.drawText(
            QRect(far - kInset - kNameBox, cell * (i - 1) + kInset, kNameBox, kNameBox),
            Qt::AlignRight | Qt::AlignTop, rowName(i));
    }
    painter.restore();
}

}  // namespace shell
