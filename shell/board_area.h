// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "render/canvas.h"

namespace shell {

// The board area. Shows the top-left part of the board picture that fits
// its size, pixel for pixel, and reports mouse-downs in picture coordinates.
class BoardArea : public QWidget {
    Q_OBJECT

public:
    BoardArea(const render::Canvas& canvas, QWidget* parent);

    // Called with the pixel under the pointer on every mouse-down, any button.
    std::function<void(int x, int y)> onMouseDown;

    // Show the picture as it stands at the next paint, which
    // comes once the current event has been handled.
    void present();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Wraps the canvas pixels without copying them.
    QImage m_picture;
};

}  // namespace shell
