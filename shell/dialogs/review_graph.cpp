// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_graph.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "match/review_screen.h"
#include "shell/dialogs/review_texts.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

constexpr int kTextPixels = 11;
constexpr double kMargin = 7.0;
// The smallest reach, so that the first small leads do not fill the graph.
constexpr double kLeastReach = 2.0;
constexpr double kMistakeRadius = 3.5;
constexpr double kBlunderRadius = 5.0;
constexpr double kRingRadius = 6.5;
constexpr double kFlagWidth = 13.0;
constexpr double kFlagHeight = 11.0;

const QColor kGreenHalf(0, 48, 0);
const QColor kRedHalf(56, 0, 0);
const QColor kMiddleLine(128, 128, 128);
const QColor kValueLine(255, 255, 255);

const QColor& sideColour(match::Cell side) {
    return side == match::Cell::Green ? kGreenSideColour : kRedSideColour;
}

}  // namespace

QFont ReviewGraph::edgeFont(const QString& greenAhead, const QString& redAhead, double width) {
    return fittingFont(pixelFont(QStringLiteral("Arial"), kTextPixels), [&](const QFont& font) {
        const QFontMetrics metrics(font);
        return std::max(metrics.horizontalAdvance(greenAhead),
                        metrics.horizontalAdvance(redAhead)) <= width;
    });
}

ReviewGraph::ReviewGraph(QRect geometry, QWidget* parent) : QWidget(parent) {
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("reviewGraph"));
    //: The review's graph of the lead move by move, named for a screen reader.
    setAccessibleName(tr("Graph of the match"));
}

void ReviewGraph::showReview(const match::Review& review) {
    std::vector<Point> points(1 + review.match.moves.size());
    points[0].greenValue = 0.0;  // the opening: the sides alike
    double largest = 0.0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        Point& point = points[k];
        point.mover = review.match.moves[k - 1].mover;
        if (const std::optional<match::MoveRating>& rating = review.ratings[k - 1]) {
            point.greenValue = rating->greenValue;
            point.marked = rating->label == match::MoveLabel::Mistake ||
                           rating->label == match::MoveLabel::Blunder;
            point.blunder = rating->label == match::MoveLabel::Blunder;
            largest = std::max(largest, std::abs(rating->greenValue));
        }
    }
    // Up to the largest value seen, but no further than half the table's
    // cells: a decided match counts balls beyond any lead on the table.
    const int tableSize = review.match.tableSize;
    const double halfTable = tableSize * tableSize / 2.0;
    const double reach = std::ceil(std::clamp(largest, kLeastReach, halfTable));
    const std::optional<std::size_t> turningPoint = match::reviewTurningPoint(review);
    const match::Cell leader =
        match::finalDifference(review) > 0 ? match::Cell::Green : match::Cell::Red;
    if (points == m_points && review.current == m_current && turningPoint == m_turningPoint &&
        leader == m_leader && reach == m_reach) {
        return;
    }
    m_points = std::move(points);
    m_current = review.current;
    m_turningPoint = turningPoint;
    m_leader = leader;
    m_reach = reach;
    update();
}

QRectF ReviewGraph::plot() const {
    return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

int ReviewGraph::columnOf(std::size_t move) const {
    const QRectF area = plot();
    const double moves = static_cast<double>(std::max<std::size_t>(m_points.size() - 1, 1));
    return static_cast<int>(std::lround(area.left() + area.width() * move / moves));
}

std::size_t ReviewGraph::moveAt(int x) const {
    if (m_points.size() <= 1) {
        return 0;
    }
    const QRectF area = plot();
    const double moves = static_cast<double>(m_points.size() - 1);
    const double k = std::round((x - area.left()) * moves / area.width());
    return static_cast<std::size_t>(std::clamp(k, 0.0, moves));
}

double ReviewGraph::rowOf(double greenValue) const {
    const QRectF area = plot();
    const double clamped = std::clamp(greenValue, -m_reach, m_reach);
    return area.center().y() - clamped / m_reach * area.height() / 2.0;
}

void ReviewGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = plot();
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), area.height() / 2), kGreenHalf);
    painter.fillRect(QRectF(area.left(), area.center().y(), area.width(), area.height() / 2),
                     kRedHalf);
    painter.fillRect(QRectF(area.left(), area.center().y(), area.width(), 1), kMiddleLine);

    const int reach = static_cast<int>(m_reach);
    const QString greenAhead = aheadWords(match::Cell::Green, reach);
    const QString redAhead = aheadWords(match::Cell::Red, reach);
    painter.setFont(edgeFont(greenAhead, redAhead, area.width() - 4));
    painter.setPen(kGreenSideColour);
    painter.drawText(area.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, greenAhead);
    painter.setPen(kRedSideColour);
    painter.drawText(area.adjusted(4, 0, 0, -2), Qt::AlignLeft | Qt::AlignBottom, redAhead);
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
    painter.setPen(QPen(Qt::black, 1.0));
    for (std::size_t k = 1; k < m_points.size(); ++k) {
        const Point& point = m_points[k];
        if (point.marked) {
            const double radius = point.blunder ? kBlunderRadius : kMistakeRadius;
            painter.setBrush(sideColour(point.mover));
            painter.drawEllipse(QPointF(columnOf(k), rowOf(*point.greenValue)), radius, radius);
        }
    }
    // And its value, ringed.
    if (const std::optional<double> value = m_points[m_current].greenValue) {
        painter.setPen(QPen(kKeyboardMarkColour, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(current, rowOf(*value)), kRingRadius, kRingRadius);
    }
    // The turning point's flag, over everything, in the colour of the side
    // that led from then on.
    if (m_turningPoint) {
        const double x = columnOf(*m_turningPoint) + 0.5;
        QPainterPath flag;
        flag.moveTo(x, area.top());
        flag.lineTo(x + kFlagWidth, area.top() + kFlagHeight / 2);
        flag.lineTo(x, area.top() + kFlagHeight);
        flag.closeSubpath();
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(sideColour(m_leader));
        painter.drawPath(flag);
    }
}

void ReviewGraph::mousePressEvent(QMouseEvent* event) {
    emit moveClicked(moveAt(static_cast<int>(std::floor(event->position().x()))));
}

}  // namespace shell
