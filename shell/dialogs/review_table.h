// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <vector>

#include "match/board.h"
#include "match/review.h"
#include "match/settings.h"
#include "render/canvas.h"
#include "shell/stage/cell_marks.h"

namespace shell {

// The review's table: a board picture of its own, drawn as the game draws
// its table, with the review's frames, shown as large as fits a box (scaled
// down, smoothly, as a picture to be read) at its top left, with the names
// of its columns (a, b, ...) under it and of its rows (1, 2, ... from the
// top) at its left, as the records and the review's words name cells.
// Reports a click as the cell under it.
class ReviewTable : public QWidget {
    Q_OBJECT

public:
    ReviewTable(QRect box, QWidget* parent);

    // Draws the table and its frames, its balls marked as the settings mark
    // the match's; the picture is drawn again only when any of them changed.
    void showTable(const match::Board& board, int tableSize, match::TableStyle style,
                   const std::vector<match::ReviewFrame>& frames, const match::Settings& settings);

    // Widget pixels to a picture pixel: at most 1.
    double scale() const { return m_scale; }
    // Where the picture stands in the widget: right of the rows' names.
    static constexpr int kEdgePixels = 14;
    QPoint pictureOrigin() const { return {kEdgePixels, 0}; }

    // The picture, for tests.
    const render::Canvas& canvas() const { return m_canvas; }

signals:
    // A click on cell (x, y) of the table, both counted from 1.
    void cellClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void fitToBox();
    void paintEdgeNames(QPainter& painter) const;

    QRect m_box;
    double m_scale = 1.0;
    render::Canvas m_canvas;
    QImage m_picture;  // wraps the canvas's pixels
    match::Board m_board;
    int m_tableSize = 0;
    match::TableStyle m_style = match::TableStyle::Default;
    std::vector<match::ReviewFrame> m_frames;
    match::Settings m_settings;
    CellMarks m_marks;  // the frames in the hint's blue, painted over the picture
};

}  // namespace shell
