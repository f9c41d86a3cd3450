// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "match/match_statistics.h"
#include "shell/dialogs/overlay.h"

class QLabel;

namespace shell {

class Picture;

// The statistics per opponent ("Easy", "Normal", "Hard", two players):
// matches, won, lost, drawn, abandoned, the best margin and the longest
// winning run, in the dialogs' look. Enter or Esc (or "Ok") closes it;
// "Clear" (or C) asks first, and "Yes" (or Enter) then clears, "No" (or Esc)
// keeps them. The owner works the answers out: this window only shows
// numbers and reports what the player chose.
class StatisticsScreen : public Overlay {
    Q_OBJECT

public:
    explicit StatisticsScreen(QWidget& window);

    // Shows these numbers, not asking anything, and under them the line
    // that tells of a record that could not be written, if any.
    void showStatistics(const match::Statistics& statistics, const QString& trouble = {});

    // The table's numbers, a row for each opponent and a column for each
    // count, in the order the header names them.
    static constexpr int kColumns = 7;
    std::array<std::array<QLabel*, kColumns>, match::kOpponents> numbers{};
    QLabel* question = nullptr;  // asks before clearing, or tells of a record not written
    Picture* okButton = nullptr;
    Picture* clearButton = nullptr;
    Picture* yesButton = nullptr;
    Picture* noButton = nullptr;

signals:
    void closeChosen();
    void clearConfirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ask(bool asking);
    bool asking() const;

    QString m_trouble;
};

}  // namespace shell
