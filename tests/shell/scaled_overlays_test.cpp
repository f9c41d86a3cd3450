// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "match/game.h"
#include "match/help_motion.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/help_screen.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/widgets/picture.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

// In a window smaller than the stage the dialogs and the help screen show
// scaled and placed with the stage: wholly on it, and a click where one of
// their buttons shows on the screen answers.
class ScaledOverlays : public testing_support::ProgramFolder {
protected:
    // The dialogs and the help screen are made the first time they show:
    // in a window smaller than the stage, or before, full screen.
    struct Case {
        QSize window;
        bool madeFullScreen;
    };
    static constexpr Case kCases[] = {{{480, 360}, false}, {{640, 480}, true}};
    static constexpr QRect kStage{0, 0, 800, 600};

    // Two players on 5 x 5, no animation, a match started in a window of
    // the case's size.
    void openWindow(const Case& c) {
        storeSettings("10001000\r\n");
        w = makeWindow();
        if (c.madeFullScreen) {
            w->showFullScreenLayout();
            w->pauseDialog();
            w->gameOverDialog();
            w->helpScreen();
            w->toggleWindowMode();
        } else {
            w->showWindowLayout();
        }
        w->resize(c.window);
        QCoreApplication::processEvents();
        ASSERT_EQ(w->size(), c.window);
        w->onStartClicked();
    }

    // Where a point of the stage shows in the window.
    QPoint shown(QPoint stagePoint) const { return w->mapFromGlobal(w->stageToGlobal(stagePoint)); }

    QRect stageShown() const { return {shown(kStage.topLeft()), shown(kStage.bottomRight())}; }

    // Where a widget shows in the window, however it is held and scaled.
    QRect shownRect(const QWidget& widget) const {
        const auto at = [&](QPoint point) { return w->mapFromGlobal(widget.mapToGlobal(point)); };
        return {at(QPoint(0, 0)), at(widget.rect().bottomRight())};
    }

    // A click in the window, as the window system delivers it.
    void click(QPoint windowPoint) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, windowPoint);
        QCoreApplication::processEvents();
    }

    // A click where a dialog centred on the stage shows this button of its.
    void clickCentred(const QWidget& dialog, const shell::Picture& button) {
        click(shown(kStage.center() - dialog.rect().center() + button.geometry().center()));
    }

    // The game-over dialog, after red has lost every ball.
    void finishMatch() {
        match::Game& game = w->game();
        game.board.set(1, 5, match::Cell::Green);
        game.board.set(5, 1, match::Cell::Green);
        w->onFrameTick();
    }

    std::unique_ptr<shell::MainWindow> w;
};

TEST_F(ScaledOverlays, ThePauseDialogShowsOnTheStageAndItsNoResumes) {
    for (const Case& c : kCases) {
        const QSize size = c.window;
        openWindow(c);
        w->onAbortClicked();
        const shell::PauseDialog& pause = w->pauseDialog();
        ASSERT_TRUE(pause.isVisible()) << size.width();
        EXPECT_TRUE(stageShown().contains(shownRect(pause)))
            << size.width() << ": " << shownRect(pause).width() << " wide";

        clickCentred(pause, *pause.noButton);
        EXPECT_FALSE(pause.isVisible()) << size.width();
        EXPECT_TRUE(w->game().state.matchRunning) << size.width() << ": resumed, not abandoned";
    }
}

TEST_F(ScaledOverlays, TheGameOverDialogShowsOnTheStageAndItsOkCloses) {
    for (const Case& c : kCases) {
        const QSize size = c.window;
        openWindow(c);
        finishMatch();
        const shell::GameOverDialog& over = w->gameOverDialog();
        ASSERT_TRUE(over.isVisible()) << size.width();
        EXPECT_TRUE(stageShown().contains(shownRect(over))) << size.width();

        clickCentred(over, *over.okButton);
        EXPECT_FALSE(over.isVisible()) << size.width();
        EXPECT_FALSE(w->game().state.matchRunning) << size.width();
    }
}

// The help screen comes to rest at its place on the stage.
TEST_F(ScaledOverlays, TheHelpScreenShowsOnTheStageAndItsOkCloses) {
    const QPoint atRest(match::HelpMotion::kInPlace, match::HelpMotion::kTop);
    for (const Case& c : kCases) {
        const QSize size = c.window;
        openWindow(c);
        w->onHelpClicked();
        shell::HelpScreen& help = w->helpScreen();
        for (int step = 0; step < 50 && w->game().helpMotion.left != atRest.x(); ++step) {
            help.onTimerStep();
        }
        ASSERT_TRUE(help.isVisible()) << size.width();
        EXPECT_EQ(shownRect(help).topLeft(), shown(atRest)) << size.width();
        EXPECT_TRUE(stageShown().contains(shownRect(help))) << size.width();

        click(shown(atRest + help.okButton->geometry().center()));
        EXPECT_TRUE(w->game().helpMotion.helpClosing || !help.isVisible()) << size.width();
    }
}

// A dialog that shows while the window shrinks below the stage goes on
// showing, on the stage the view now shows scaled, without being shown anew
// (its sound would play again).
TEST_F(ScaledOverlays, ADialogShowingWhileTheWindowShrinksShowsOnOnTheScaledStage) {
    storeSettings("10001000\r\n");
    w = makeWindow();
    w->resize(900, 700);
    w->show();
    w->onStartClicked();
    w->onAbortClicked();
    const shell::PauseDialog& pause = w->pauseDialog();
    QCoreApplication::processEvents();  // its activation
    QSignalSpy activations(&pause, &shell::Overlay::activated);

    w->resize(480, 360);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pause.isVisible());
    EXPECT_TRUE(stageShown().contains(shownRect(pause)));
    EXPECT_EQ(activations.count(), 0);
    clickCentred(pause, *pause.noButton);
    EXPECT_FALSE(pause.isVisible());
}

// Back to full screen the view goes, and the dialogs it held come back to
// the window, unscaled and centred in it.
TEST_F(ScaledOverlays, AfterTheViewTheDialogsShowInTheWindowAgain) {
    openWindow({{640, 480}, false});
    w->onAbortClicked();
    type(w->pauseDialog(), Qt::Key_Escape);
    w->toggleWindowMode();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the view goes
    ASSERT_TRUE(w->isFullScreen());

    w->onAbortClicked();
    const shell::PauseDialog& pause = w->pauseDialog();
    EXPECT_EQ(pause.parentWidget(), w.get());
    EXPECT_EQ(pause.geometry().center(), w->rect().center());
    EXPECT_EQ(shownRect(pause).size(), pause.size());
}

}  // namespace
