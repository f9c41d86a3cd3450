// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidget>
#include <cstddef>
#include <vector>

#include "match/review_state.h"

namespace shell {

// The review's moves as a list beside the table, a row each: its number,
// the side that played it, the move and its label, in the mover's colour.
// The move shown is the selected row, kept in sight; a click on a row goes
// to that move. It never takes the keyboard: the review's keys stay the
// screen's.
class ReviewMoveList : public QTableWidget {
    Q_OBJECT

public:
    ReviewMoveList(QRect geometry, QWidget* parent);

    // Takes what the review knows now; rows change only where their words did.
    void showReview(const match::Review& review);

    // The words of a move's row, by column, for tests.
    QStringList rowWords(int row) const;

signals:
    void moveClicked(std::size_t move);

private:
    // The pixels of a cell's width that its words may not take.
    int textMargins() const;
    void setRow(int row, const QStringList& words, const QColor& colour);
};

}  // namespace shell
