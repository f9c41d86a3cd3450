// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/game_over_dialog.h"

#include <QKeyEvent>
#include <QLabel>

#include "shell/dialogs/dialog_frame.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/picture.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

// A result picture, read out by the words it shows.
Picture* hiddenPicture(const char* name, const char* art, const QString& words, QRect geometry,
                       QWidget* parent) {
    Picture* picture = makePicture(name, art, geometry, Picture::Kind::Plain, parent);
    picture->setAccessibleName(words);
    // Hidden explicitly, a child stays hidden when Qt shows its parent; without this, every result
    // would appear with the dialog.
    picture->hide();
    return picture;
}

}  // namespace

GameOverDialog::GameOverDialog(QWidget& window) : Overlay(window) {
    // The caption starts 7 pixels into a strip 334 wide, so dressDialog gives it the remaining
    // 327.
    dressDialog(this, {QSize(338, 172), QRect(2, 3, 334, 25), tr("Game over..."), QPoint(7, 2), 13,
                       QStringLiteral("texture_water"), QRect(3, 30, 332, 139)});
    drawPicture = hiddenPicture("drawPicture", "result_draw", tr("Scoreless game!"),
                                QRect(70, 64, 193, 49), this);
    greenWinsPicture = hiddenPicture("greenWinsPicture", "result_green", tr("Winning is Green!"),
                                     QRect(40, 64, 257, 49), this);
    redWinsPicture = hiddenPicture("redWinsPicture", "result_red", tr("Winning is Red!"),
                                   QRect(48, 64, 233, 49), this);
    youWinPicture = hiddenPicture("youWinPicture", "result_you_win", tr("YOU Win !!"),
                                  QRect(48, 67, 249, 65), this);
    youLostPicture = hiddenPicture("youLostPicture", "result_you_lost", tr("You Lost!"),
                                   QRect(40, 69, 241, 57), this);

    const QColor silver(192, 192, 192);
    congratulationsLabel =
        //: Above the result of a match won against the computer.
        named(makeLabel(tr("Congratulation !"), QRect(93, 28, 200, 36), silver, this),
              "congratulationsLabel");
    congratulationsLabel->setFont(pixelFont(QStringLiteral("Monotype Corsiva"), 27));
    fitLabelText(congratulationsLabel);
    congratulationsLabel->hide();
    //: Above the result of a match lost against the computer.
    sorryLabel =
        named(makeLabel(tr("Sorry..."), QRect(132, 34, 120, 30), silver, this), "sorryLabel");
    sorryLabel->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 23));
    fitLabelText(sorryLabel);
    sorryLabel->hide();

    okButton = makeButton("okButton", "button_ok", tr("Ok"), QRect(86, 145, 73, 20), this);
    reviewButton =
        makeButton("reviewButton", "button_review", tr("Review"), QRect(179, 145, 73, 20), this);
    reviewButton->setToolTip(tr("Look at the match again, each move rated (R)"));
    // Clicks are passed straight on as the dialog's own signals, the same ones keyPressEvent
    // emits. Nothing in this class hides the dialog in answer; that is left to whoever is
    // connected to them.
    connect(okButton, &Picture::clicked, this, &GameOverDialog::closeChosen);
    connect(reviewButton, &Picture::clicked, this, &GameOverDialog::reviewChosen);
    connect(this, &Overlay::deactivated, this, &GameOverDialog::onDeactivated);
}

// Maps a result to its picture, which the dialog keeps owning. None has no picture and gives
// nullptr, so callers check before using it. The switch has no default, which lets a compiler warn
// when a new result is added without a case here.
Picture* GameOverDialog::resultPicture(match::MatchResult result) const {
    switch (result) {
        case match::MatchResult::Draw:
            return drawPicture;
        case match::MatchResult::GreenWins:
            return greenWinsPicture;
        case match::MatchResult::YouWin:
            return youWinPicture;
        case match::MatchResult::RedWins:
            return redWinsPicture;
        case match::MatchResult::YouLost:
            return youLostPicture;
        case match::MatchResult::None:
            break;
    }
    return nullptr;
}

// Only adds a picture and does not hide an earlier one, so clearResult() has to run between two
// results or both pictures would show. For YouWin and YouLost, m_shown also tells paintEvent which
// label to bring up.
void GameOverDialog::showResult(match::MatchResult result) {
    m_shown = result;
    if (Picture* picture = resultPicture(result)) {
        picture->show();
    }
}

// Reads back the translated words that hiddenPicture() stored as the accessible name, so the
// dialog and its callers share one text. It works while the picture is hidden, and gives an empty
// string for None.
QString GameOverDialog::resultWords(match::MatchResult result) const {
    const Picture* picture = resultPicture(result);
    return picture ? picture->accessibleName() : QString();
}

void GameOverDialog::clearResult() {
    // Takes care of both labels and the two pictures of a match against the computer; the loop
    // below hides the other three.
    onDeactivated();
    for (QWidget* picture :
         std::initializer_list<QWidget*>{redWinsPicture, greenWinsPicture, drawPicture}) {
        picture->hide();
    }
    // onDeactivated() resets only YouWin and YouLost, so a Draw, GreenWins or RedWins would
    // otherwise stay recorded.
    m_shown = match::MatchResult::None;
}

// Losing activation (the player switched to another program) hides the
// result of a match against the computer and its label.
void GameOverDialog::onDeactivated() {
    for (QWidget* w : std::initializer_list<QWidget*>{sorryLabel, congratulationsLabel,
                                                      youWinPicture, youLostPicture}) {
        w->hide();
    }
    // Forgetting the result matters as much as hiding it: with m_shown still at YouWin, the next
    // paint would show the congratulation again, without its picture. A Draw, GreenWins or RedWins
    // keeps both its picture and its value here.
    if (m_shown == match::MatchResult::YouWin || m_shown == match::MatchResult::YouLost) {
        m_shown = match::MatchResult::None;
    }
}

void GameOverDialog::keyPressEvent(QKeyEvent* event) {
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter. Modifiers are not
    // checked, since the keypad's key carries one of its own. R must come without any, so Ctrl+R
    // does nothing. The base handler is not called, so other keys count as handled and do not
    // travel on to the parent.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit closeChosen();
    } else if (event->key() == Qt::Key_R && event->modifiers() == Qt::NoModifier) {
        emit reviewChosen();
    }
}

void GameOverDialog::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The label appears with the first paint after showResult(), not at the call itself. Showing a
    // label that is already visible changes nothing, so repeated paints are harmless. The other
    // results have no label.
    if (m_shown == match::MatchResult::YouWin) {
        congratulationsLabel->show();
    }
    if (m_shown == match::MatchResult::YouLost) {
        sorryLabel->show();
    }
}

}  // namespace shell
