// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/window_mode.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QScreen>

#include "shell/dialogs/pause_dialog.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

TEST(WindowMode, AWindowOpensAtFourFifthsOfTheFreeAreaInTheStagesProportions) {
    const struct {
        QRect available;
        QRect window;
    } cases[] = {
        {{0, 0, 800, 600}, {80, 60, 640, 480}},
        {{0, 0, 960, 600}, {160, 60, 640, 480}},       // 1280 x 800 at 4/3: the height decides
        {{0, 0, 1067, 576}, {227, 57, 614, 461}},      // 1920 x 1080 at 1.8, above a panel
        {{0, 0, 1000, 1200}, {100, 300, 800, 600}},    // the width decides
        {{1280, 24, 800, 576}, {1373, 81, 614, 461}},  // a second monitor, below a panel
        {{0, 0, 500, 400}, {10, 20, 480, 360}},        // never below the minimum
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::windowedGeometry(c.available), c.window)
            << c.available.width() << " x " << c.available.height();
    }
}

using MainWindowMode = testing_support::ProgramFolder;

bool framed(const QWidget& window) {
    return !(window.windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
}

// Scaled, the quit cross's edges blend with the black: judged by its red.
bool reddish(QRgb pixel) {
    return qRed(pixel) > 160 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

// F11 reaches the main window whatever control has the focus: typed into a
// check box of the stage, or into the view that shows the stage scaled.
TEST_F(MainWindowMode, F11GivesAnOrdinaryWindowAndF11AgainTheFullScreenStageAsBefore) {
    storeMedia();  // else the sound boxes are greyed
    const auto w = makeWindow();
    w->showFullScreenLayout();
    const QRect screen = w->screen()->geometry();
    ASSERT_EQ(w->geometry(), screen);
    w->run([](match::Game& game) { game.screen.optionsPanelOpen = true; });
    const QPoint stageCorner = control(*w, "stage")->pos();
    auto* soundBox = control<QCheckBox>(*w, "soundBox");
    soundBox->setFocus();
    ASSERT_EQ(w->focusWidget(), soundBox);
    // The style draws the time bar's ticks in another colour the very first
    // time only: the picture to compare with is the second.
    w->grab();
    const QImage fullScreen = w->grab().toImage();

    type(*soundBox, Qt::Key_F11);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(framed(*w));
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->size(), QSize(640, 480)) << "four fifths of the offscreen 800 x 800, at 4:3";
    EXPECT_EQ(w->minimumSize(), shell::kMinimumWindowSize);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quellinor v1.0"));
    // The stage scaled to 0.8: the quit cross, at (785, 8) of the stage, in
    // the window's top-right corner.
    EXPECT_TRUE(reddish(w->grab().toImage().pixel(628, 6)));
    const QPointer<QGraphicsView> view = w->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);

    type(*view, Qt::Key_F11);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_EQ(w->geometry(), screen);
    EXPECT_EQ(w->minimumSize(), QSize(0, 0));
    QWidget* stage = control(*w, "stage");
    ASSERT_NE(stage, nullptr) << "the stage is the window's own again, not the view's";
    EXPECT_EQ(stage->pos(), stageCorner);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(w->grab().toImage(), fullScreen);
    QCoreApplication::processEvents();  // where a deleteLater is done
    EXPECT_TRUE(view.isNull()) << "the view is gone";
}

// The view takes the stage from wherever it stood centred in a larger
// window: the stage still shows from the view's corner, whole.
TEST_F(MainWindowMode, TheStageFillsTheWindowAfterALargerScreen) {
    const auto w = makeWindow();
    w->show();
    w->resize(1000, 700);
    ASSERT_EQ(control(*w, "stage")->pos(), QPoint(100, 50));
    w->toggleWindowMode();
    ASSERT_EQ(w->size(), QSize(640, 480));
    const QImage shown = w->grab().toImage();
    EXPECT_TRUE(reddish(shown.pixel(628, 6))) << "the quit cross in the top-right corner";
    EXPECT_NE(shown.pixel(549, 49), qRgb(0, 0, 0)) << "Start, at (687, 61) of the stage";
}

TEST_F(MainWindowMode, AWindowComesBackWhereThePlayerLeftIt) {
    const auto w = makeWindow();
    w->showFullScreenLayout();
    w->toggleWindowMode();
    w->setGeometry(30, 40, 700, 500);
    w->toggleWindowMode();
    ASSERT_TRUE(w->isFullScreen());
    w->toggleWindowMode();
    EXPECT_EQ(w->geometry(), QRect(30, 40, 700, 500));
}

// Under a dialog the keys are the dialog's: shown again with the window, it
// would be activated again (the pause sound, the game-over result).
TEST_F(MainWindowMode, F11DoesNothingUnderADialog) {
    const auto w = makeWindow();
    w->showFullScreenLayout();
    w->onStartClicked();
    w->onAbortClicked();
    ASSERT_TRUE(w->pauseDialog().isVisible());
    type(*w, Qt::Key_F11);
    EXPECT_FALSE(framed(*w));
    EXPECT_TRUE(w->isFullScreen());
}

TEST_F(MainWindowMode, ADialogStaysInTheMiddleOfAResizedWindow) {
    const auto w = makeWindow();
    w->showWindowLayout();
    w->onStartClicked();
    w->onAbortClicked();
    w->resize(900, 700);
    const QWidget& dialog = w->pauseDialog();
    EXPECT_EQ(w->mapFromGlobal(dialog.mapToGlobal(dialog.rect().center())), w->rect().center());
}

// From a window the quit shrink goes on below the window's minimum size and
// ends on the tick it would end on full screen.
TEST_F(MainWindowMode, TheQuitShrinkTakesAWindowBelowItsMinimumSize) {
    const auto w = makeWindow();
    w->showWindowLayout();
    ASSERT_EQ(w->size(), QSize(640, 480));
    type(*w, Qt::Key_Escape, QString(QChar(27)));
    ASSERT_TRUE(w->closing());
    for (int tick = 1; tick <= 22; ++tick) {
        w->onFrameTick();
        ASSERT_TRUE(w->isVisible()) << "tick " << tick;
    }
    EXPECT_EQ(w->size(), QSize(640 - 22 * 25, 480 - 22 * 20));
    w->onFrameTick();
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
