// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/board_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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
