// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_graph_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "shell/widgets/controls.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

constexpr int kTextPixels = 11;
constexpr double kMargin = 7.0;
constexpr double kTextInset = 4.0;
// The gutter takes at most this share of the width, its words set smaller
// where a translation would need more.
constexpr double kLargestGutterShare = 0.2;
// The room between two move numbers, at least.
constexpr double kNumberGap = 12.0;
constexpr std::array<std::size_t, 9> kNumberSteps = {1, 2, 5, 10, 20, 50, 100, 200, 500};
// A legend sign's width, the room from it to its word, and from the word to
// the next sign.
constexpr double kSignWidth = 14.0;
constexpr double kSignGap = 3.0;
constexpr double kEntryGap = 14.0;
// The room left of the opening's column for the ring of the move shown,
// and right of the last move's for the turning point's flag.
constexpr double kColumnsLeftInset = 8.0;
constexpr double kColumnsRightInset = 15.0;

double advance(const QFontMetricsF& metrics, const QString& words) {
    return std::ceil(metrics.horizontalAdvance(words));
}

double legendWidth(const QFontMetricsF& metrics, const GraphWords& words) {
    double width = 0;
    for (const QString& word : words.legend) {
        width += kSignWidth + kSignGap + advance(metrics, word) + kEntryGap;
    }
    return width - kEntryGap;
}

// The font that fits the edge words into the gutter and the legend into the
// strip beside it.
QFont graphFont(QSizeF size, const GraphWords& words) {
    const double largestEdge = size.width() * kLargestGutterShare - 2 * kTextInset;
    return fittingFont(pixelFont(QStringLiteral("Arial"), kTextPixels), [&](const QFont& font) {
        const QFontMetricsF metrics(font);
        const double edge =
            std::max(advance(metrics, words.greenAhead), advance(metrics, words.redAhead));
        return edge <= largestEdge &&
               edge + 2 * kTextInset + legendWidth(metrics, words) <= size.width() - kMargin;
    });
}

}  // namespace

double GraphLayout::columnOf(std::size_t move) const {
    const double spans = static_cast<double>(std::max<std::size_t>(moves, 1));
    const double width = plot.width() - kColumnsLeftInset - kColumnsRightInset;
    return std::round(plot.left() + kColumnsLeftInset + width * static_cast<double>(move) / spans);
}

std::size_t GraphLayout::moveAt(double x) const {
    const double width = plot.width() - kColumnsLeftInset - kColumnsRightInset;
    const double k =
        std::round((x - plot.left() - kColumnsLeftInset) * static_cast<double>(moves) / width);
    return static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(moves)));
}

GraphLayout layOutGraph(QSizeF size, const GraphWords& words, std::size_t moves) {
    GraphLayout layout;
    layout.moves = moves;
    layout.font = graphFont(size, words);
    const QFontMetricsF metrics(layout.font);
    const double strip = std::ceil(metrics.height()) + 2;
    const double edgeWidth =
        std::max(advance(metrics, words.greenAhead), advance(metrics, words.redAhead));
    const double gutter = edgeWidth + 2 * kTextInset;

    layout.plot = QRectF(gutter, strip, size.width() - gutter - kMargin, size.height() - 2 * strip);
    const QRectF& plot = layout.plot;
    layout.greenEdge = {words.greenAhead, QRectF(kTextInset, plot.top(), edgeWidth, strip)};
    layout.redEdge = {words.redAhead, QRectF(kTextInset, plot.bottom() - strip, edgeWidth, strip)};
    layout.legend = QRectF(plot.left(), 0, plot.width(), strip);

    double x = layout.legend.right() - legendWidth(metrics, words);
    for (std::size_t k = 0; k < kLegendSigns; ++k) {
        const QString& word = words.legend[k];
        const QRectF sign(x, 0, kSignWidth, strip);
        x += kSignWidth + kSignGap;
        layout.legendEntries.push_back({static_cast<LegendSign>(k),
                                        sign,
                                        {word, QRectF(x, 0, advance(metrics, word), strip)}});
        x += advance(metrics, word) + kEntryGap;
    }

    // Numbers at a round step, as close as their width allows.
    const double widest = advance(metrics, QString::number(moves));
    const double spacing = (plot.width() - kColumnsLeftInset - kColumnsRightInset) /
                           static_cast<double>(std::max<std::size_t>(moves, 1));
    std::size_t step = kNumberSteps.back();
    for (const std::size_t candidate : kNumberSteps) {
        if (spacing * static_cast<double>(candidate) >= widest + kNumberGap) {
            step = candidate;
            break;
        }
    }
    for (std::size_t move = step; move <= moves; move += step) {
        const QString number = QString::number(move);
        const double width = advance(metrics, number);
        const double left = std::min(layout.columnOf(move) - width / 2, size.width() - width);
        layout.moveNumbers.push_back({number, QRectF(left, plot.bottom() + 1, width, strip - 1)});
    }
    return layout;
}

std::vector<GraphLayout::Text> textsOf(const GraphLayout& layout) {
    std::vector<GraphLayout::Text> texts = {layout.greenEdge, layout.redEdge};
    for (const GraphLayout::LegendEntry& entry : layout.legendEntries) {
        texts.push_back(entry.text);
    }
    texts.insert(texts.end(), layout.moveNumbers.begin(), layout.moveNumbers.end());
    return texts;
}

}  // namespace shell
