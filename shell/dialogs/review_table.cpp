// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_table.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "match/review_drawing.h"
#include "render/cell_frame.h"
#include "shell/stage/cell_names.h"
#include "shell/widgets/controls.h"

namespace shell {

namespace {

// The side of a table's picture, its far grid lines included.
int pictureSide(int tableSize) {
    return tableSize * render::Canvas::kCellSize + 1;
}

}  // namespace

ReviewTable::ReviewTable(QRect box, QWidget* parent)
    : QWidget(parent),
      m_box(box),
      m_picture(reinterpret_cast<const uchar*>(m_canvas.bits()), render::Canvas::kWidth,
                render::Canvas::kHeight, render::Canvas::bytesPerLine(), QImage::Format_RGB32) {
    setGeometry(box);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("reviewTable"));
    //: The table the review shows, named for a screen reader.
    setAccessibleName(tr("Review table"));
}

void ReviewTable::showTable(const match::Board& board, int tableSize, match::TableStyle style,
                            const std::vector<match::ReviewFrame>& frames,
                            const match::Settings& settings) {
    if (board == m_board && tableSize == m_tableSize && style == m_style && frames == m_frames &&
        settings == m_settings) {
        return;
    }
    m_settings = settings;
    m_board = board;
    if (tableSize != m_tableSize) {
        m_tableSize = tableSize;
        fitToBox();
    }
    m_style = style;
    m_frames = frames;
    match::drawReviewTable(m_canvas, board, tableSize, style, settings);
    m_marks.clear();
    // A move's frames go into the picture as the game draws a pick's, in
    // the mover's colour; the better move (inside them) and a try's pick
    // are painted over it in the hint's blue, as the hint is over the game's
    // table.
    for (const match::ReviewFrame& frame : frames) {
        switch (frame.shade) {
            case match::ReviewFrame::Shade::GreenMove:
                render::drawCellFrame(m_canvas, frame.x, frame.y, render::FrameShade::Green);
                break;
            case match::ReviewFrame::Shade::RedMove:
                render::drawCellFrame(m_canvas, frame.x, frame.y, render::FrameShade::Red);
                if (settings.markedRed) {
                    m_marks.push_back({frame.x, frame.y, MarkShade::RedMoveMark});
                }
                break;
            case match::ReviewFrame::Shade::Better:
                m_marks.push_back({frame.x, frame.y, MarkShade::BetterMove});
                break;
            case match::ReviewFrame::Shade::Picked:
                m_marks.push_back({frame.x, frame.y, MarkShade::Hint});
                break;
        }
    }
    update();
}

void ReviewTable::fitToBox() {
    const int side = pictureSide(m_tableSize);
    const int room = std::min(m_box.width(), m_box.height()) - kEdgePixels;
    m_scale = std::min(1.0, static_cast<double>(room) / side);
    const int shown = static_cast<int>(std::lround(side * m_scale));
    setGeometry(m_box.x(), m_box.y(), shown + kEdgePixels, shown + kEdgePixels);
}

void ReviewTable::paintEdgeNames(QPainter& painter) const {
    painter.setFont(pixelFont(QStringLiteral("Arial"), kCellNamePixels));
    painter.setPen(kCellNameColour);
    const double cell = render::Canvas::kCellSize * m_scale;
    const int bottom = height() - kEdgePixels;
    for (int i = 0; i < m_tableSize; ++i) {
        const int from = static_cast<int>(std::lround(cell * i));
        const int to = static_cast<int>(std::lround(cell * (i + 1)));
        painter.drawText(QRect(0, from, kEdgePixels, to - from), Qt::AlignCenter, rowName(i + 1));
        painter.drawText(QRect(kEdgePixels + from, bottom, to - from, kEdgePixels), Qt::AlignCenter,
                         columnName(i + 1));
    }
}

void ReviewTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_tableSize == 0) {
        return;
    }
    paintEdgeNames(painter);
    painter.translate(pictureOrigin());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(m_scale, m_scale);
    const int side = pictureSide(m_tableSize);
    painter.drawImage(QPoint(0, 0), m_picture, QRect(0, 0, side, side));
    paintCellMarks(painter, m_marks);
}

void ReviewTable::mousePressEvent(QMouseEvent* event) {
    if (m_tableSize == 0) {
        return;
    }
    // The picture pixel under the pointer, and the cell of 80 pixels that
    // holds it; the grid line at the table's far edge belongs to no cell.
    const QPointF p = (event->position() - pictureOrigin()) / m_scale;
    if (p.x() < 0 || p.y() < 0) {
        return;
    }
    const int x = static_cast<int>(std::floor(p.x())) / render::Canvas::kCellSize + 1;
    const int y = static_cast<int>(std::floor(p.y())) / render::Canvas::kCellSize + 1;
    if (x >= 1 && x <= m_tableSize && y >= 1 && y <= m_tableSize) {
        emit cellClicked(x, y);
    }
}

}  // namespace shell
