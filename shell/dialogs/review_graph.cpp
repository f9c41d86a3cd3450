// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "match/review_screen.h"
#include "shell/dialogs/review_texts.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/side_marks.h"

namespace shell {

namespace {

constexpr double kMistakeRadius = 3.5;
constexpr double kBlunderRadius = 5.0;
constexpr double kRingRadius = 6.5;
constexpr double kFlagWidth = 13.0;
constexpr double kFlagHeight = 11.0;

const QColor kGreenHalf(0, 48, 0);
const QColor kRedHalf(56, 0, 0);
const QColor kMiddleLine(128, 128, 128);
const QColor kValueLine(255, 255, 255);
const QColor kNumbers(170, 170, 170);
const QColor kLegendDot(200, 200, 200);

// A flag of a side (or of none: the legend's) on its pole's top at pole.
void drawFlag(QPainter& painter, QPointF pole, double scale, std::optional<match::Cell> side,
              bool marked) {
    QPainterPath flag;
    flag.moveTo(pole);
    flag.lineTo(pole + QPointF(kFlagWidth, kFlagHeight / 2) * scale);
    flag.lineTo(pole + QPointF(0, kFlagHeight) * scale);
    flag.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(side ? sideColour(*side) : kLegendDot);
    painter.drawPath(flag);
    if (marked && side == match::Cell::Red) {
        // The balls' dark mark, in the flag's widest part: too small for a
        // ring, a black hole that leaves one of red around it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const double hole = kFlagHeight / 5 * scale;
        painter.drawEllipse(pole + QPointF(kFlagWidth / 3, kFlagHeight / 2) * scale, hole, hole);
    }
}

}  // namespace

ReviewGraph::ReviewGraph(QRect geometry, QWidget* parent) : QWidget(parent) {
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("reviewGraph"));
    //: The review's graph of the lead move by move, named for a screen reader.
    setAccessibleName(tr("Graph of the match"));
}

double ReviewGraph::reachOf(int tableSize) {
    // A lead of half the table's balls reaches the edge: the scale stays the
    // same while the graph fills, and a decided match, which counts balls
    // beyond any lead on the table, stays at the edge.
    return std::ceil(tableSize * tableSize / 2.0);
}

void ReviewGraph::showReview(const match::Review& review, bool markRed) {
    std::vector<Point> points(1 + review.match.moves.size());
    points[0].greenValue = 0.0;  // the opening: the sides alike
    for (std::size_t k = 1; k < points.size(); ++k) {
        Point& point = points[k];
        point.mover = review.match.moves[k - 1].mover;
        if (const std::optional<match::MoveRating>& rating = review.ratings[k - 1]) {
            point.greenValue = rating->greenValue;
            point.marked = rating->label == match::MoveLabel::Mistake ||
                           rating->label == match::MoveLabel::Blunder;
            point.blunder = rating->label == match::MoveLabel::Blunder;
        }
    }
    const double reach = reachOf(review.match.tableSize);
    const std::optional<std::size_t> turningPoint = match::reviewTurningPoint(review);
    const match::Cell leader =
        match::finalDifference(review) > 0 ? match::Cell::Green : match::Cell::Red;
    if (points == m_points && review.current == m_current && turningPoint == m_turningPoint &&
        leader == m_leader && reach == m_reach && markRed == m_markRed &&
        !m_layout.plot.isEmpty()) {
        return;
    }
    if (points.size() != m_points.size() || reach != m_reach || m_layout.plot.isEmpty()) {
        const int balls = static_cast<int>(reach);
        //: The graph's legend: beside a flag, the sign of the turning point.
        const QString turningPointSign = tr("Turning point");
        //: The graph's legend: beside a yellow line, the sign of the move shown.
        const QString moveShownSign = tr("Move shown");
        m_layout =
            layOutGraph(size(),
                        {aheadWords(match::Cell::Green, balls),
                         aheadWords(match::Cell::Red, balls),
                         {labelName(match::MoveLabel::Mistake),
                          labelName(match::MoveLabel::Blunder), turningPointSign, moveShownSign}},
                        points.size() - 1);
    }
    m_points = std::move(points);
    m_current = review.current;
    m_turningPoint = turningPoint;
    m_leader = leader;
    m_reach = reach;
    m_markRed = markRed;
    update();
}

int ReviewGraph::columnOf(std::size_t move) const {
    return static_cast<int>(m_layout.columnOf(move));
}

std::size_t ReviewGraph::moveAt(int x) const {
    return m_layout.moveAt(x);
}

double ReviewGraph::rowOf(double greenValue) const {
    // The values keep the current move's ring inside the plot.
    const QRectF area = m_layout.plot.adjusted(0, kRingRadius + 1, 0, -kRingRadius - 1);
    const double clamped = std::clamp(greenValue, -m_reach, m_reach);
    return area.center().y() - clamped / m_reach * area.height() / 2.0;
}

void ReviewGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    paintWords(painter);
    // Nothing of the plot reaches beyond it, so no word is ever drawn over.
    painter.setClipRect(m_layout.plot);
    paintPlot(painter);
}

void ReviewGraph::paintPlot(QPainter& painter) const {
    const QRectF& area = m_layout.plot;
    const QRectF redHalf(area.left(), area.center().y(), area.width(), area.height() / 2);
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), area.height() / 2), kGreenHalf);
    painter.fillRect(redHalf, kRedHalf);
    if (m_markRed) {
        painter.fillRect(redHalf, QBrush(Qt::black, Qt::BDiagPattern));
    }
    painter.fillRect(QRectF(area.left(), area.center().y(), area.width(), 1), kMiddleLine);
    if (m_points.empty()) {
        return;
    }

    if (m_turningPoint) {
        painter.fillRect(QRectF(columnOf(*m_turningPoint), area.top(), 1, area.height()),
                         Qt::white);
    }
    // The move shown: a line two pixels wide, over the turning point's pole.
    const double current = columnOf(m_current);
    painter.fillRect(QRectF(current - 1, area.top(), 2, area.height()), kKeyboardMarkColour);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kValueLine, 1.5));
    for (std::size_t k = 1; k < m_points.size(); ++k) {
        const Point& from = m_points[k - 1];
        const Point& to = m_points[k];
        if (from.greenValue && to.greenValue) {
            painter.drawLine(QPointF(columnOf(k - 1), rowOf(*from.greenValue)),
                             QPointF(columnOf(k), rowOf(*to.greenValue)));
        }
    }
    for (std::size_t k = 1; k < m_points.size(); ++k) {
        const Point& point = m_points[k];
        if (point.marked) {
            drawSideDot(painter, QPointF(columnOf(k), rowOf(*point.greenValue)),
                        point.blunder ? kBlunderRadius : kMistakeRadius, point.mover, m_markRed);
        }
    }
    // And its value, ringed.
    if (const std::optional<double> value = m_points[m_current].greenValue) {
        painter.setPen(QPen(kKeyboardMarkColour, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(current, rowOf(*value)), kRingRadius, kRingRadius);
    }
    paintFlag(painter);
}

// The turning point's flag, over everything, in the colour of the side that
// led from then on.
void ReviewGraph::paintFlag(QPainter& painter) const {
    if (m_turningPoint) {
        drawFlag(painter, QPointF(columnOf(*m_turningPoint) + 0.5, m_layout.plot.top()), 1.0,
                 m_leader, m_markRed);
    }
}

void ReviewGraph::paintWords(QPainter& painter) const {
    painter.setFont(m_layout.font);
    const auto write = [&](const GraphLayout::Text& text, const QColor& colour, int alignment) {
        painter.setPen(colour);
        painter.drawText(text.place, alignment, text.words);
    };
    write(m_layout.greenEdge, kGreenSideColour, Qt::AlignLeft | Qt::AlignTop);
    write(m_layout.redEdge, kRedSideColour, Qt::AlignLeft | Qt::AlignBottom);
    for (const GraphLayout::Text& number : m_layout.moveNumbers) {
        write(number, kNumbers, Qt::AlignCenter);
    }
    for (const GraphLayout::LegendEntry& entry : m_layout.legendEntries) {
        write(entry.text, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const GraphLayout::LegendEntry& entry : m_layout.legendEntries) {
        paintLegendSign(painter, entry.sign, entry.signPlace);
    }
    painter.restore();
}

void ReviewGraph::paintLegendSign(QPainter& painter, LegendSign sign, QRectF place) const {
    const QPointF centre = place.center();
    switch (sign) {
        case LegendSign::Mistake:
        case LegendSign::Blunder: {
            const double radius = sign == LegendSign::Blunder ? kBlunderRadius : kMistakeRadius;
            painter.setPen(QPen(Qt::black, 1.0));
            painter.setBrush(kLegendDot);
            painter.drawEllipse(centre, radius, radius);
            break;
        }
        case LegendSign::TurningPoint: {
            const double scale =
                std::min((place.height() - 2) / kFlagHeight, (place.width() - 2) / kFlagWidth);
            const QPointF pole(place.left() + 1, place.top() + 1);
            painter.fillRect(QRectF(pole.x() - 0.5, place.top(), 1, place.height()), Qt::white);
            drawFlag(painter, pole, scale, std::nullopt, false);
            break;
        }
        case LegendSign::MoveShown:
            painter.fillRect(QRectF(centre.x() - 1, place.top(), 2, place.height()),
                             kKeyboardMarkColour);
            break;
    }
}

void ReviewGraph::mousePressEvent(QMouseEvent* event) {
    emit moveClicked(moveAt(static_cast<int>(std::floor(event->position().x()))));
}

}  // namespace shell
