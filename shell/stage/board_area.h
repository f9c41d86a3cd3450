// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "render/canvas.h"
#include "shell/stage/cell_marks.h"

namespace shell {

// The board area. Shows the top-left part of the board picture that fits
// its size, pixel for pixel, with the cell marks over it, and reports
// mouse-downs in picture coordinates. The keyboard reaches it with Tab only
// (a click gives it no focus); a screen reader knows it as the game table, a
// table of cells, and has the cell under the keyboard cursor as the focused
// cell and in the table's description.
class BoardArea : public QWidget {
    Q_OBJECT

public:
    BoardArea(const render::Canvas& canvas, QWidget* parent);

    // Called with the pixel under the pointer on every mouse-down, any button.
    std::function<void(int pixelX, int pixelY)> onMouseDown;

    // Show the picture as it stands at the next paint, which
    // comes once the current event has been handled.
    void present();

    // The marks to draw over the picture; repainted only when they change.
    void showMarks(const CellMarks& marks);
    const CellMarks& marks() const { return m_marks; }

    // The cells' names over the table of this size (paintCellNames), or
    // none for 0; repainted only on a change.
    void showCellNames(int tableSize);

    // What a screen reader says of the table's keyboard cursor; a change is
    // announced to it.
    void announce(const QString& reading);

    // What a screen reader reads of each cell of a table of that size, row
    // by row from the top, and the cell under the keyboard cursor, counted
    // so (-1 while it is hidden). A cell whose reading changed is told to
    // the reader; so is the cursor's move, while the table has the focus.
    void showReadings(int tableSize, QStringList cells, int cursorCell);
    int tableSize() const { return m_tableSize; }
    const QStringList& cellReadings() const { return m_cellReadings; }
    int cursorCell() const { return m_cursorCell; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Wraps the canvas pixels without copying them.
    QImage m_picture;
    CellMarks m_marks;
    int m_namedTableSize = 0;
    int m_tableSize = 0;
    QStringList m_cellReadings;
    int m_cursorCell = -1;
};

}  // namespace shell
