// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/board_area.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "shell/stage/board_reading.h"
#include "shell/stage/cell_names.h"
#include "shell/widgets/accessibility.h"

namespace shell {

BoardArea::BoardArea(const render::Canvas& canvas, QWidget* parent)
    : QWidget(parent),
      m_picture(reinterpret_cast<const uchar*>(canvas.bits()), render::Canvas::kWidth,
                render::Canvas::kHeight, render::Canvas::bytesPerLine(), QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    installAccessibleInterfaces();
    installBoardReading();
    setAccessibleName(tr("Game table"));
}

void BoardArea::present() {
    // Painted when the event loop comes round: a click or a tick that
    // presents the picture more than once puts it on the screen once.
    update();
}

void BoardArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At a screen scale of 2 every board pixel becomes a crisp 2 x 2 block.
    // Scaled down on a small screen, pixels are blended instead, so that the
    // one-pixel grid lines stay visible.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, painter.deviceTransform().m11() < 1.0);
    painter.drawImage(QPoint(0, 0), m_picture);
    paintCellMarks(painter, m_marks);
    if (m_namedTableSize > 0) {
        paintCellNames(painter, m_namedTableSize);
    }
}

void BoardArea::showCellNames(int tableSize) {
    if (tableSize != m_namedTableSize) {
        m_namedTableSize = tableSize;
        update();
    }
}

void BoardArea::showMarks(const CellMarks& marks) {
    if (marks != m_marks) {
        m_marks = marks;
        update();
    }
}

void BoardArea::announce(const QString& reading) {
    // Qt tells a screen reader of every description it is given, and the
    // frame tick shows the same state 22 times a second: only a change is
    // given.
    if (reading != accessibleDescription()) {
        setAccessibleDescription(reading);
    }
}

void BoardArea::showReadings(int tableSize, QStringList cells, int cursorCell) {
    const bool resized = tableSize != m_tableSize;
    const QStringList before = std::exchange(m_cellReadings, std::move(cells));
    m_tableSize = tableSize;
    if (!QAccessible::isActive()) {
        m_cursorCell = cursorCell;
        return;
    }
    if (resized) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    } else {
        for (int i = 0; i < m_cellReadings.size(); ++i) {
            if (before.value(i) != m_cellReadings[i]) {
                QAccessibleEvent named(this, QAccessible::NameChanged);
                named.setChild(i);
                QAccessible::updateAccessibility(&named);
            }
        }
    }
    if (cursorCell != m_cursorCell || resized) {
        m_cursorCell = cursorCell;
        if (cursorCell >= 0 && hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(cursorCell);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

void BoardArea::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        // The pixel under the pointer is the one the position falls in: at a
        // screen scale of 1.8 the logical position has fractions, and rounding
        // would give the last half pixel of a cell to its neighbour.
        const QPointF p = event->position();
        onMouseDown(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    }
}

}  // namespace shell
