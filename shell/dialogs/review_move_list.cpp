// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_move_list.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>

#include "shell/dialogs/review_texts.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

constexpr int kTextPixels = 11;
constexpr int kRowHeight = 14;
// The columns' widths, the label's taking what is left.
constexpr int kNumberWidth = 20;
constexpr int kSideWidth = 36;
constexpr int kMoveWidth = 36;
constexpr int kColumns = 4;

const QColor kCurrentRow(60, 60, 110);
const QColor kBehindRows(0, 0, 0, 150);

//: The side that played a move, in the review's list of moves.
const char* const kSideNames[] = {QT_TRANSLATE_NOOP("shell::ReviewScreen", "green"),
                                  QT_TRANSLATE_NOOP("shell::ReviewScreen", "red")};

// The list's font: its own size, or as much smaller as the longest side's
// name and label in the player's language need to fit their columns, less
// the margins the style keeps around a cell's words, so that no row is cut
// short.
QFont rowFont(int labelWidth, int margins) {
    return fittingFont(pixelFont(QStringLiteral("Arial"), kTextPixels), [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const auto fits = [&](const QString& words, int column) {
            return metrics.horizontalAdvance(words) + margins <= column;
        };
        for (const char* side : kSideNames) {
            if (!fits(reviewScreenText(side), kSideWidth)) {
                return false;
            }
        }
        for (int label = 0; label < match::kMoveLabels; ++label) {
            if (!fits(labelName(static_cast<match::MoveLabel>(label)), labelWidth)) {
                return false;
            }
        }
        return fits(moveWords({7, 7, 7, 7}), kMoveWidth);
    });
}

}  // namespace

ReviewMoveList::ReviewMoveList(QRect geometry, QWidget* parent) : QTableWidget(parent) {
    setGeometry(geometry);
    setObjectName(QStringLiteral("reviewMoveList"));
    //: The review's list of the match's moves, named for a screen reader.
    setAccessibleName(tr("Moves of the match"));
    setColumnCount(kColumns);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnWidth(0, kNumberWidth);
    setColumnWidth(1, kSideWidth);
    setColumnWidth(2, kMoveWidth);
    horizontalHeader()->setStretchLastSection(true);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setFont(rowFont(width() - kNumberWidth - kSideWidth - kMoveWidth, textMargins()));
    // Whole rows from the list's top to its bottom, whatever the font.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The texture shows through, darkened, so that the rows' colours read.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kBehindRows);
    colours.setColor(QPalette::Highlight, kCurrentRow);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int) { emit moveClicked(static_cast<std::size_t>(row) + 1); });
}

void ReviewMoveList::showReview(const match::Review& review) {
    const int moves = static_cast<int>(review.match.moves.size());
    if (rowCount() != moves) {
        setRowCount(moves);
    }
    const QLocale locale;
    for (int row = 0; row < moves; ++row) {
        const match::ReplayedMove& played = review.match.moves[static_cast<std::size_t>(row)];
        const int side = played.mover == match::Cell::Green ? 0 : 1;
        const std::optional<match::MoveRating>& rating =
            review.ratings[static_cast<std::size_t>(row)];
        setRow(row,
               {locale.toString(row + 1), reviewScreenText(kSideNames[side]),
                moveWords(played.move), rating ? labelName(rating->label) : QString()},
               side == 0 ? kGreenSideColour : kRedSideColour);
    }
    if (review.current == 0) {
        clearSelection();
        scrollToTop();
        return;
    }
    const int shown = static_cast<int>(review.current) - 1;
    if (currentRow() != shown || selectedItems().isEmpty()) {
        selectRow(shown);
    }
    scrollToItem(item(shown, 0), QAbstractItemView::EnsureVisible);
}

void ReviewMoveList::setRow(int row, const QStringList& words, const QColor& colour) {
    for (int column = 0; column < kColumns; ++column) {
        QTableWidgetItem* cell = item(row, column);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            cell->setTextAlignment(column == 0 ? Qt::AlignRight | Qt::AlignVCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
            setItem(row, column, cell);
        }
        if (cell->text() != words[column]) {
            cell->setText(words[column]);
        }
        if (cell->foreground().color() != colour) {
            cell->setForeground(colour);
        }
    }
}

int ReviewMoveList::textMargins() const {
    // As Qt's styles lay out an item view's text: a focus frame's margin and
    // a pixel on either side.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

QStringList ReviewMoveList::rowWords(int row) const {
    QStringList words;
    for (int column = 0; column < kColumns; ++column) {
        words << (item(row, column) != nullptr ? item(row, column)->text() : QString());
    }
    return words;
}

}  // namespace shell
