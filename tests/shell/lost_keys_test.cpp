// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QApplication>
#include <QGraphicsView>
#include <QTest>

#include "match/game.h"
#include "shell/dialogs/help_screen.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

// The game's keys reach the game wherever a click left the keyboard: F11
// into a window smaller than the stage shows it through a view, and a click
// on the table beside a dialog gives that view the keyboard.
class LostKeys : public testing_support::ProgramFolder {
protected:
    void SetUp() override {
        storeSettings("10000000\r\n");  // two players, no animation
        w = makeWindow();
        w->showFullScreenLayout();
        settle();
        press(Qt::Key_F11);
        settle();
        ASSERT_LT(w->width(), 800) << "a window smaller than the stage";
        view = w->findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
    }

    // The window system's events (the activation among them) are handled.
    static void settle() { QCoreApplication::processEvents(); }

    // A key and a click as the window system delivers them: the key to the
    // window's widget that has the keyboard, whether the window is active or
    // not; the click to the widget under it, which takes the keyboard as a
    // click gives it.
    void press(int key) {
        QWidget* focused = w->focusWidget();
        type(focused != nullptr ? *focused : *w, key);
        settle();
    }

    // A click at a point of the stage, where the window shows it.
    void click(QPoint stagePoint) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          w->mapFromGlobal(w->stageToGlobal(stagePoint)));
        settle();
    }

    static constexpr QPoint kStart{687, 61};  // and Abort, once a match runs
    static constexpr QPoint kHelp{687, 471};
    static constexpr QPoint kTableBeside{60, 300};  // left of either dialog

    std::unique_ptr<shell::MainWindow> w;
    QGraphicsView* view = nullptr;
};

TEST_F(LostKeys, ReturnClosesTheHelpScreenAfterAClickOnTheTable) {
    click(kHelp);
    ASSERT_TRUE(w->helpScreen().isVisible());
    click(kTableBeside);
    press(Qt::Key_Return);
    EXPECT_TRUE(w->game().helpMotion.helpClosing || !w->helpScreen().isVisible());
}

TEST_F(LostKeys, EscResumesThePausedMatchAfterAClickOnTheTable) {
    click(kStart);
    click(kStart);
    ASSERT_TRUE(w->pauseDialog().isVisible());
    click(kTableBeside);
    press(Qt::Key_Escape);
    EXPECT_FALSE(w->pauseDialog().isVisible());
    EXPECT_TRUE(w->game().screen.stageEnabled);
    // Nothing beneath the dialog had the key: the game goes on.
    EXPECT_FALSE(w->closing());
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
