// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "match/cell.h"
#include "match/review_state.h"

namespace shell {

// The match as a graph: across it the moves, from the opening at the left
// to the last move at the right; up and down the value of the table after
// each move in balls, green's lead above the middle line and red's below.
// The line runs through the rated moves and breaks where one is not rated
// yet; mistakes and blunders are dots in the mover's colour, the move shown
// a yellow line, and the turning point, once every move is rated, a flag in
// the colour of the side that led from then on. A click goes to the move
// nearest to it.
class ReviewGraph : public QWidget {
    Q_OBJECT

public:
    ReviewGraph(QRect geometry, QWidget* parent);

    // Takes what the review knows now; repaints only on a change.
    void showReview(const match::Review& review);

    // The move (0 the opening ... the last) nearest to widget column x.
    std::size_t moveAt(int x) const;
    // The widget column of a move, for tests.
    int columnOf(std::size_t move) const;

    // The font of the words at the top and bottom edges ("Green ahead by
    // 12"): the graph's own, set smaller where either would not fit width.
    static QFont edgeFont(const QString& greenAhead, const QString& redAhead, double width);

signals:
    void moveClicked(std::size_t move);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What the graph shows of one move, 0 for the opening.
    struct Point {
        std::optional<double> greenValue;
        bool marked = false;  // a mistake or a blunder
        bool blunder = false;
        match::Cell mover = match::Cell::Green;
        bool operator==(const Point&) const = default;
    };

    double rowOf(double greenValue) const;
    QRectF plot() const;

    std::vector<Point> m_points;
    std::size_t m_current = 0;
    std::optional<std::size_t> m_turningPoint;
    match::Cell m_leader = match::Cell::Green;  // from the turning point on
    double m_reach = 1.0;                       // the balls from the middle line to the top edge
};

}  // namespace shell
