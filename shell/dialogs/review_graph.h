// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "match/cell.h"
#include "match/review_state.h"
#include "shell/dialogs/review_graph_layout.h"

namespace shell {

// The match as a graph: across it the moves, from the opening at the left
// to the last move at the right, numbered below; up and down the value of
// the table after each move in balls, green's lead above the middle line
// and red's below, on a scale the table's size sets for the whole match.
// The line runs through the rated moves and breaks where one is not rated
// yet; mistakes and blunders are dots in the mover's colour, the move shown
// a yellow line, and the turning point, once every move is rated, a flag in
// the colour of the side that led from then on; a legend above names them.
// With red marked, red's dots, flag and half carry the balls' dark mark. A
// click goes to the move nearest to it.
class ReviewGraph : public QWidget {
    Q_OBJECT

public:
    ReviewGraph(QRect geometry, QWidget* parent);

    // Takes what the review knows now; repaints only on a change.
    void showReview(const match::Review& review, bool markRed);

    // The move (0 the opening ... the last) nearest to widget column x.
    std::size_t moveAt(int x) const;
    // Where a move and a value are drawn, and where the words stand, for tests.
    int columnOf(std::size_t move) const;
    double rowOf(double greenValue) const;
    const GraphLayout& layout() const { return m_layout; }

    // The balls from the middle line to the top edge on a table of size.
    static double reachOf(int tableSize);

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

    void paintPlot(QPainter& painter) const;
    void paintFlag(QPainter& painter) const;
    void paintWords(QPainter& painter) const;
    void paintLegendSign(QPainter& painter, LegendSign sign, QRectF place) const;

    std::vector<Point> m_points;
    std::size_t m_current = 0;
    std::optional<std::size_t> m_turningPoint;
    match::Cell m_leader = match::Cell::Green;  // from the turning point on
    double m_reach = 1.0;
    bool m_markRed = false;
    GraphLayout m_layout;
};

}  // namespace shell
