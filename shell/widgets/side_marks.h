// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include "match/cell.h"

class QPainter;

namespace shell {

// The signs that tell the sides apart by more than their colour, for
// players who cannot tell green from red ("Marked red balls"): red's carry
// the dark ring red's balls carry, green's none, as on the table.

// The colour of a side's signs.
const QColor& sideColour(match::Cell side);

// A dot of a side, outlined in black; with marked, red's with a dark ring
// in it, a third of its colour as on the balls.
void drawSideDot(QPainter& painter, QPointF centre, double radius, match::Cell side, bool marked);

// A ball of a side as the table draws it, untinted, marked as the table
// marks it: 51 x 51 pixels, transparent around the ball.
QImage ballPicture(match::Cell side, bool marked);

// A side's ball, marked as the table marks it, set small beside a sign of
// that side (the turn's "NEXT", the points, a stop notice).
class SideBall : public QWidget {
public:
    SideBall(match::Cell side, QRect geometry, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    match::Cell m_side;
    QImage m_picture;  // at the size and pixel ratio last painted
};

}  // namespace shell
