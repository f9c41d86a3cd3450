// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window/match_memory.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/dialogs/statistics_screen.h"
#include "shell/stage/board_area.h"
#include "shell/stage/stage_notice.h"
#include "shell/widgets/picture.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using match::Cell;

// Windows opened one after another on the same program folder, as the
// game's starts are; two players on 5 x 5, no animation.
class MatchMemory : public testing_support::ProgramFolder {
protected:
    void SetUp() override {
        storeSettings("10001000\r\n");
        storeMedia();
    }

    // The old window is destroyed before the next one is built. A plain assignment would call
    // makeWindow() first, and two windows would then share one program folder for a moment.
    void open() {
        window.reset();
        window = makeWindow();
        window->show();
    }

    const match::Game& game() const { return window->game(); }
    shell::BoardArea* table() const { return control<shell::BoardArea>(*window, "boardArea"); }
    // Cells are 80 pixels wide and counted from 1, so this hits a cell's centre: (2, 2) gives
    // pixel (120, 120). The handler is called directly, with no mouse event sent.
    void clickCell(int x, int y) const { table()->onMouseDown(80 * x - 40, 80 * y - 40); }

    void tick(int times = 1) const {
        for (int i = 0; i < times; ++i) {
            window->onFrameTick();
        }
    }

    // A records folder that does not exist yet gives an empty list, so tests can count before
    // anything was written.
    QStringList records() const {
        return QDir(appDir() + QStringLiteral("Data/records"))
            .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    }

    // The index must be below records().size(), so tests assert the count first. A file that
    // cannot be opened reads as an empty string, which fails the text checks.
    QString record(int i) const {
        QFile file(appDir() + QStringLiteral("Data/records/") + records().at(i));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Dialogs and controls found through this window belong to it: after open() they must be
    // looked up again.
    std::unique_ptr<shell::MainWindow> window;
};

TEST_F(MatchMemory, AMatchLeftAtQuitWaitsUnderThePauseDialogAndPlaysOn) {
    open();
    window->onStartClicked();
    clickCell(1, 1);
    clickCell(2, 2);
    // A copy, not a reference: the game it comes from goes away with its window in the next
    // open().
    const match::Board played = game().board;
    window->quitGame();
    EXPECT_TRUE(QFile::exists(appDir() + QStringLiteral("Data/kept-match.txt")));

    open();
    EXPECT_EQ(game().board, played);
    EXPECT_TRUE(game().state.matchRunning);
    auto* pause = window->findChild<shell::PauseDialog*>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isVisible());
    EXPECT_TRUE(pause->keptLabel->isVisible()) << "the dialog says the match was kept";
    EXPECT_FALSE(game().screen.stageEnabled);
    EXPECT_FALSE(QFile::exists(appDir() + QStringLiteral("Data/kept-match.txt")))
        << "taken: the game holds it now";

    emit pause->noButton->clicked();  // No: play on
    EXPECT_TRUE(game().screen.stageEnabled);
    // Green moved before the quit, so red is to move: the turn has to come back along with the
    // balls.
    clickCell(5, 1);
    clickCell(4, 2);
    EXPECT_EQ(game().board.at(4, 2), Cell::Red) << "red moves on the table put back";

    window->onAbortClicked();
    EXPECT_FALSE(pause->keptLabel->isVisible()) << "Abort pauses a match of this run";
    emit pause->yesButton->clicked();  // Yes: abandoned
    ASSERT_EQ(records().size(), 1);
    EXPECT_TRUE(record(0).contains(QStringLiteral("# result: abandoned\n")));
    // Columns are letters and rows are numbers, so (5, 1) to (4, 2) reads e1-d2. The first move
    // was played before the quit, which shows that the moves already made are kept with the match.
    EXPECT_TRUE(record(0).endsWith(QStringLiteral("a1-b2\ne1-d2\n"))) << record(0).toStdString();
    EXPECT_FALSE(game().state.matchRunning);
    window->quitGame();
    EXPECT_FALSE(QFile::exists(appDir() + QStringLiteral("Data/kept-match.txt")))
        << "nothing in play, nothing kept";
}

TEST_F(MatchMemory, SWithNoRecordSaysSoInsteadOfAnEmptyStatisticsScreen) {
    open();
    auto* notice = control<shell::StageNotice>(*window, "stageNotice");
    type(*window, Qt::Key_S, QStringLiteral("s"));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->text().isEmpty());
    auto* statistics = window->findChild<shell::StatisticsScreen*>();
    // Either is fine: a screen not created yet, or one that exists but is hidden.
    EXPECT_TRUE(statistics == nullptr || !statistics->isVisible());
    EXPECT_TRUE(game().screen.stageEnabled);

    // Hidden by hand, so that the last check sees only what the second S does.
    notice->hide();
    window->onStartClicked();
    type(*window, Qt::Key_S, QStringLiteral("s"));
    EXPECT_FALSE(notice->isVisible()) << "S means nothing during a match";
}

TEST_F(MatchMemory, AFinishedMatchIsRecordedOnceAndCountedOnTheStatisticsScreen) {
    open();
    window->onStartClicked();
    clickCell(1, 1);
    clickCell(2, 2);
    // Red has nothing left: green wins at the next tick.
    window->game().board.set(1, 5, Cell::Empty);
    window->game().board.set(5, 1, Cell::Empty);
    // More ticks than the win needs: the later ones find the match already over and must not write
    // a second record.
    tick(3);
    ASSERT_TRUE(game().state.matchOver);
    ASSERT_EQ(records().size(), 1);
    EXPECT_TRUE(record(0).contains(QStringLiteral("# result: green\n"))) << record(0).toStdString();

    auto* over = window->findChild<shell::GameOverDialog*>();
    ASSERT_NE(over, nullptr);
    emit over->closeChosen();
    type(*window, Qt::Key_S, QStringLiteral("s"));
    auto* screen = window->findChild<shell::StatisticsScreen*>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());
    // The first index is the opponent, the second the column. The labels are read again after the
    // clearing, so the open screen has to update them in place.
    const auto& twoPlayers = screen->numbers[static_cast<std::size_t>(match::Opponent::TwoPlayers)];
    EXPECT_EQ(twoPlayers[0]->text(), QStringLiteral("1")) << "one match";
    EXPECT_EQ(twoPlayers[1]->text(), QStringLiteral("1")) << "won";

    type(*screen, Qt::Key_C, QStringLiteral("c"));
    type(*screen, Qt::Key_Return);
    // Only the records folder itself is listed, so this holds whether the files were deleted or
    // moved elsewhere.
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(twoPlayers[0]->text(), QStringLiteral("0"));
    // Sent to the screen, not the window, where Esc would quit the game.
    type(*screen, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(game().screen.stageEnabled);
}

}  // namespace
