// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/side_marks.h"

#include <QPainter>
#include <cstdlib>

#include "render/ball.h"
#include "render/canvas.h"
#include "shell/widgets/palette.h"

namespace shell {

namespace {

// The ring of a dot, in its radius: heavier than a ball's (9 to 12 of 25),
// so that it still shows on a dot a few pixels across.
constexpr double kRingRadius = 0.45;
constexpr double kRingWidth = 0.4;

constexpr int kBallSide = 2 * render::kBallRings + 1;

}  // namespace

const QColor& sideColour(match::Cell side) {
    return side == match::Cell::Green ? kGreenSideColour : kRedSideColour;
}

void drawSideDot(QPainter& painter, QPointF centre, double radius, match::Cell side, bool marked) {
    const QColor& colour = sideColour(side);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    if (marked && side == match::Cell::Red) {
        painter.setPen(QPen(QColor(colour.red() / 3, colour.green() / 3, colour.blue() / 3),
                            kRingWidth * radius));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, kRingRadius * radius, kRingRadius * radius);
    }
}

QImage ballPicture(match::Cell side, bool marked) {
    render::Canvas canvas;
    const render::BallColour colour =
        side == match::Cell::Green ? render::BallColour::Green : render::BallColour::Red;
    const bool ring = marked && side == match::Cell::Red;
    render::drawBall(canvas, colour, 1, 1, 0,
                     ring ? render::BallMark::Ring : render::BallMark::None);
    // Cell (1, 1)'s ball, the diamond |dx| + |dy| <= 25 around (40, 40);
    // what is not ball stays clear.
    QImage picture(kBallSide, kBallSide, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    constexpr int kRadius = render::kBallRings;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -kRadius; dx <= kRadius; ++dx) {
            if (std::abs(dx) + std::abs(dy) <= kRadius) {
                picture.setPixel(kRadius + dx, kRadius + dy,
                                 canvas.pixel(40 + dx, 40 + dy).pixel());
            }
        }
    }
    return picture;
}

SideBall::SideBall(match::Cell side, QRect geometry, QWidget* parent)
    : QWidget(parent), m_side(side) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SideBall::paintEvent(QPaintEvent*) {
    // Made smaller in one step with the pixels averaged, so that the mark
    // stays a ring and does not break up into dots.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture =
            ballPicture(m_side, true).scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_picture.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}

}  // namespace shell
