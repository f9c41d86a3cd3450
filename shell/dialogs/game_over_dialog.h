// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match/match_state.h"
#include "shell/dialogs/overlay.h"

class QLabel;

namespace shell {

class Picture;

// The game-over dialog. It shows one result picture; against the
// computer a label above it congratulates or consoles; a result against the
// computer shows only while the game has the player's attention (it goes when
// the window loses the activation). "Ok" (or Enter) closes it, and the main window gets the board
// ready for the next match; "Review" (or R) closes it so too, and then opens the review of the
// match.
class GameOverDialog : public Overlay {
    Q_OBJECT

public:
    explicit GameOverDialog(QWidget& window);

    // Shows the picture of the result (the dialog itself is shown by the
    // caller).
    void showResult(match::MatchResult result);

    // The words of a result's picture, as a screen reader says them.
    QString resultWords(match::MatchResult result) const;

    // Hides every picture and label, ready for the next game over.
    void clearResult();

    Picture* drawPicture = nullptr;
    Picture* greenWinsPicture = nullptr;
    Picture* redWinsPicture = nullptr;
    Picture* youWinPicture = nullptr;
    Picture* youLostPicture = nullptr;
    QLabel* congratulationsLabel = nullptr;
    QLabel* sorryLabel = nullptr;
    Picture* okButton = nullptr;      // "Ok"
    Picture* reviewButton = nullptr;  // "Review"

signals:
    void closeChosen();
    void reviewChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onDeactivated();
    Picture* resultPicture(match::MatchResult result) const;

    // The result whose picture shows, if any; the label of a result against
    // the computer follows it at the next paint.
    match::MatchResult m_shown = match::MatchResult::None;
};

}  // namespace shell
