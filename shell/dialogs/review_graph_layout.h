// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

namespace shell {

// Where the review's graph puts its parts: the plot, where the value line,
// the dots, the move shown and the flag are drawn (and nothing outside it),
// and around it the words, each in a place of its own that the plot never
// reaches: the edge words in a gutter at the left, the legend in a strip
// above, the move numbers in a strip below, under their moves.
// The legend's signs, in their order from the left.
enum class LegendSign { Mistake, Blunder, TurningPoint, MoveShown };
inline constexpr std::size_t kLegendSigns = 4;

// The words of the graph: its edges, and the legend's word for each sign.
struct GraphWords {
    QString greenAhead;
    QString redAhead;
    std::array<QString, kLegendSigns> legend;
};

struct GraphLayout {
    struct Text {
        QString words;
        QRectF place;
    };
    struct LegendEntry {
        LegendSign sign;
        QRectF signPlace;
        Text text;
    };

    QRectF plot;
    QFont font;      // of every word of the graph
    Text greenEdge;  // "Green ahead by 25", beside the plot's top
    Text redEdge;    // and its bottom
    QRectF legend;   // the strip above the plot, its entries at the right
    std::vector<LegendEntry> legendEntries;
    std::vector<Text> moveNumbers;
    std::size_t moves = 0;

    // The column of a move, 0 the opening at the left, the moves spread
    // across the plot within room for the move's ring and the flag; and the
    // move nearest to a column.
    double columnOf(std::size_t move) const;
    std::size_t moveAt(double x) const;
};

// The layout of a graph of size for a match of moves, with its words, set
// smaller where a translation would not fit.
GraphLayout layOutGraph(QSizeF size, const GraphWords& words, std::size_t moves);

// Every text of the layout with its place.
std::vector<GraphLayout::Text> textsOf(const GraphLayout& layout);

}  // namespace shell
