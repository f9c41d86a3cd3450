// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <functional>
#include <vector>

#include "match/turn_controller.h"
#include "render/ball.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/widgets/picture.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using match::Cell;
using match::TurnPhase;

// A main window set for two players on 5 x 5 without animation, with a match
// started.
class Dialogs : public testing_support::ProgramFolder {
protected:
    // The settings are written before the window is made, so that it starts from them. Each test
    // therefore begins with a match already running.
    void SetUp() override {
        storeSettings("10001000\r\n");
        window = makeWindow();
        window->show();
        window->onStartClicked();
    }

    match::Game& game() { return window->game(); }
    bool stageEnabled() const { return control(*window, "stage")->isEnabled(); }
    // Cells are 80 pixels wide and counted from 1, so cell (3, 3) has its centre at (200, 200).
    // The pixel comes from the game's canvas, not from what the window shows on the screen.
    render::Rgb centre(int x, int y) { return game().canvas.pixel(80 * x - 40, 80 * y - 40); }

    // Runs the waiting events after the activation, so that whatever the windows do in answer to
    // it is done before a test looks at the canvas.
    static void activate(QWidget* dialog) {
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<shell::MainWindow> window;
};

TEST_F(Dialogs, APauseShowsTheBareTableAndResumingBringsTheBallsBack) {
    // Hands the turn to red without a move by green, so the table still holds only the balls it
    // started with.
    game().state.turnPhase = TurnPhase::RedToPick;
    match::boardClicked(game(), 360, 40);  // red picks (5, 1)
    ASSERT_EQ(game().state.turnPhase, TurnPhase::RedPicked);

    window->onAbortClicked();
    shell::PauseDialog& pause = window->pauseDialog();
    EXPECT_TRUE(pause.isVisible());
    EXPECT_FALSE(stageEnabled());
    // Pausing drops the pick: the phase goes back from RedPicked to RedToPick, and red has to pick
    // again after resuming.
    EXPECT_EQ(game().state.turnPhase, TurnPhase::RedToPick);
    activate(&pause);
    EXPECT_EQ(centre(1, 1), render::kBoardBackground) << "balls hidden while paused";

    window->onFrameTick();
    EXPECT_EQ(centre(1, 1), render::kBoardBackground) << "the tick does not redraw them";

    type(pause, Qt::Key_Escape);
    EXPECT_FALSE(pause.isVisible());
    EXPECT_TRUE(stageEnabled());
    EXPECT_EQ(centre(1, 1), render::highlightColour(render::BallColour::Green, 0));
    // Cell (5, 1) begins at x = 320, so this pixel lies one in from its left and top edges, where
    // a pick's frame would run.
    EXPECT_EQ(game().canvas.pixel(321, 1), render::kBoardBackground) << "the pick's frame is gone";
    EXPECT_TRUE(game().state.matchRunning);
}

TEST_F(Dialogs, AbandoningReturnsToTheStartScreen) {
    window->onAbortClicked();
    type(window->pauseDialog(), Qt::Key_Return);
    EXPECT_FALSE(window->pauseDialog().isVisible());
    EXPECT_TRUE(stageEnabled());
    EXPECT_FALSE(game().state.matchRunning);
    EXPECT_TRUE(control(*window, "abortButton")->isHidden());
    EXPECT_FALSE(control(*window, "startButton")->isHidden());
    EXPECT_TRUE(control(*window, "startButton")->isEnabled());
    EXPECT_EQ(game().board.at(1, 1), Cell::Empty);
    // The panel is moved by the frame tick, not by the key. Without animation one tick takes it
    // all the way out.
    window->onFrameTick();
    EXPECT_EQ(control(*window, "statusPanel")->x(), 800) << "the status panel leaves";
}

TEST_F(Dialogs, AFinishedMatchShowsItsResultAndOkStartsTheNextOne) {
    // Fills the table so that no cell is empty: columns 1 and 2 give red 2 * 5 = 10 balls, columns
    // 3 to 5 give green 3 * 5 = 15.
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            game().board.set(x, y, x <= 2 ? Cell::Red : Cell::Green);
        }
    }
    // Setting cells by hand ends nothing by itself; the tick finds the full table, counts the
    // balls and shows the dialog.
    window->onFrameTick();
    shell::GameOverDialog& over = window->gameOverDialog();
    EXPECT_TRUE(over.isVisible());
    EXPECT_FALSE(over.greenWinsPicture->isHidden()) << "green has 15 balls to 10";
    EXPECT_TRUE(over.youWinPicture->isHidden());
    EXPECT_FALSE(stageEnabled());
    EXPECT_EQ(control<QLabel>(*window, "greenPoints")->text(), QStringLiteral("15"));

    type(over, Qt::Key_Return);
    EXPECT_FALSE(over.isVisible());
    EXPECT_TRUE(over.greenWinsPicture->isHidden());
    EXPECT_TRUE(stageEnabled());
    EXPECT_FALSE(game().state.matchRunning);
    EXPECT_EQ(game().board.at(3, 3), Cell::Empty);
    EXPECT_EQ(centre(3, 3), render::kBoardBackground) << "the empty table is drawn afresh";

    window->onStartClicked();
    EXPECT_EQ(game().state.turnPhase, TurnPhase::RedToPick) << "red begins the second match";
}

// The ways of leaving a dialog without its "Yes": its button, or a key typed
// at the main window, which hands it on to the dialog that shows.
struct Dismissal {
    const char* name;
    std::function<void(QWidget& dialog, shell::Picture& button)> dismiss;
};

// The last entry keeps a reference to the window, so the list must not outlive it. The key is
// copied into the entries that send it.
std::vector<Dismissal> dismissals(shell::MainWindow& window, int key) {
    // The signal is emitted directly, so this way tests what the button is connected to and not
    // where a mouse click would land.
    return {{"button", [](QWidget&, shell::Picture& button) { emit button.clicked(); }},
            {"key at the dialog",
             [key](QWidget& dialog, shell::Picture&) {
                 QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                 QCoreApplication::sendEvent(&dialog, &press);
             }},
            {"key at the main window", [key, &window](QWidget&, shell::Picture&) {
                 // The text has to match the key, and only Escape and Return are provided for: any
                 // other key would carry the text of Return.
                 QKeyEvent press(
                     QEvent::KeyPress, key, Qt::NoModifier,
                     key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r"));
                 QCoreApplication::sendEvent(&window, &press);
             }}};
}

TEST_F(Dialogs, ThePauseDialogLeftByNoOrEscResumesTheMatch) {
    shell::PauseDialog& pause = window->pauseDialog();
    // Every pass pauses the same match again, so each way of leaving must bring it back to a state
    // that can be paused once more.
    for (const Dismissal& way : dismissals(*window, Qt::Key_Escape)) {
        window->onAbortClicked();
        activate(&pause);
        ASSERT_FALSE(stageEnabled()) << way.name;
        ASSERT_EQ(centre(1, 1), render::kBoardBackground) << way.name;

        way.dismiss(pause, *pause.noButton);
        EXPECT_FALSE(pause.isVisible()) << way.name;
        EXPECT_TRUE(stageEnabled()) << way.name;
        EXPECT_TRUE(game().screen.stageEnabled) << way.name;
        EXPECT_TRUE(game().state.matchRunning) << way.name;
        EXPECT_TRUE(window->isVisible() && !window->closing())
            << way.name << ": Esc resumed and did not quit";
        EXPECT_EQ(centre(1, 1), render::highlightColour(render::BallColour::Green, 0))
            << way.name << ": the balls are drawn back";
    }
}

TEST_F(Dialogs, TheGameOverDialogLeftByOkOrEnterReadiesTheNextMatch) {
    shell::GameOverDialog& over = window->gameOverDialog();
    for (const Dismissal& way : dismissals(*window, Qt::Key_Return)) {
        // The first pass uses the match that SetUp started. Each dismissal ends its match, so the
        // later passes have to start a new one.
        if (!game().state.matchRunning) {
            window->onStartClicked();
        }
        // Red holds only these two corners at the start of a match on 5 x 5. Turning them green
        // leaves red without a ball, which ends the match although most cells are still empty.
        game().board.set(1, 5, Cell::Green);
        game().board.set(5, 1, Cell::Green);  // red is gone
        window->onFrameTick();
        ASSERT_TRUE(over.isVisible()) << way.name;
        ASSERT_FALSE(stageEnabled()) << way.name;

        way.dismiss(over, *over.okButton);
        EXPECT_FALSE(over.isVisible()) << way.name;
        EXPECT_TRUE(over.greenWinsPicture->isHidden()) << way.name;
        EXPECT_TRUE(stageEnabled()) << way.name;
        EXPECT_FALSE(game().state.matchRunning) << way.name;
        EXPECT_FALSE(control(*window, "startButton")->isHidden()) << way.name;
        EXPECT_EQ(game().board.at(1, 1), Cell::Empty) << way.name;
    }
}

TEST(GameOverDialog, TheComputerResultHasItsLabelUntilTheWindowLosesActivation) {
    QWidget window;
    shell::GameOverDialog over(window);
    window.show();
    QApplication::setActiveWindow(&window);
    over.showResult(match::MatchResult::YouLost);
    over.show();
    // grab() renders the dialog at once, so anything it does while painting has happened before
    // the checks, without running the event loop.
    over.grab();  // paints it
    EXPECT_FALSE(over.youLostPicture->isHidden());
    EXPECT_FALSE(over.sorryLabel->isHidden());
    EXPECT_TRUE(over.congratulationsLabel->isHidden());

    QWidget elsewhere;
    elsewhere.show();
    // Another window becoming active is what clears the result here; nothing calls clearResult()
    // in this part of the test.
    QApplication::setActiveWindow(&elsewhere);
    over.grab();
    EXPECT_TRUE(over.youLostPicture->isHidden());
    EXPECT_TRUE(over.sorryLabel->isHidden()) << "a later paint does not bring the label back";

    // Clearing by a direct call must work as well, with no change of the active window to help it.
    over.showResult(match::MatchResult::GreenWins);
    over.clearResult();
    EXPECT_TRUE(over.greenWinsPicture->isHidden());
}

}  // namespace
