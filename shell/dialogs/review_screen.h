// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

#include "match/move_rating.h"
#include "match/review_state.h"
#include "shell/dialogs/overlay.h"

class QLabel;

namespace shell {

class Picture;
class ReviewGraph;
class ReviewMoveList;
class SideBall;
class ReviewTable;

// The review of a match over the whole stage, in the dialogs' look: who
// played, when and how it ended in the title strip; the table as it stood
// after the move shown, its edges named, with that move framed; the list of
// the moves beside it; for each side its average loss and how many moves of
// each label; the move in words, the turning point, a try at a mistake; the
// graph of the match across the bottom, and while the analysis runs a thin
// bar of how far it is. The arrows step a move, N and Shift+N go to the next
// and the previous mistake, Home and End to the ends, T tries a mistake
// again, Esc or Enter (or "Ok") leaves. The owner runs the review: this
// screen only shows it and reports what the player chose.
class ReviewScreen : public Overlay {
    Q_OBJECT

public:
    explicit ReviewScreen(QWidget& window);

    void showReview(const match::Review& review, const match::Settings& settings);

    // The summary's numbers: the average loss, then the count of each
    // label, for green and red.
    static constexpr std::size_t kSummaryRows = 1 + match::kMoveLabels;
    std::array<std::array<QLabel*, 2>, kSummaryRows> summary{};
    ReviewTable* table = nullptr;
    ReviewGraph* graph = nullptr;
    ReviewMoveList* moveList = nullptr;
    QLabel* headerLabel = nullptr;
    QLabel* moveLabel = nullptr;
    QLabel* turningPointLabel = nullptr;
    QLabel* tryAgainLabel = nullptr;
    QWidget* progressBar = nullptr;  // the rated moves' share of the track, while some are not
    Picture* okButton = nullptr;

signals:
    void stepChosen(int moves);
    void mistakeStepChosen(int direction);  // +1 the next, -1 the previous
    void moveChosen(std::size_t move);
    void tryAgainChosen();
    void cellClicked(int x, int y);
    void leaveChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showSummary(const match::Review& review);
    void showProgress(const match::Review& review);

    QWidget* m_progressTrack = nullptr;
    std::array<SideBall*, 2> m_headBalls{};  // beside the columns' heads, with red marked
    std::size_t m_moves = 0;                 // of the match shown
};

}  // namespace shell
