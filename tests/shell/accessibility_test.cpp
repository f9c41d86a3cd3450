// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "match/keyboard_cursor.h"
#include "match/move_report.h"
#include "match/turn_controller.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/input/move_reading.h"
#include "shell/stage/board_area.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using match::Cell;
using match::CursorStep;

// Hands back the interface Qt gives to assistive technology for the widget. Qt keeps and owns it,
// so no caller here deletes it. The result is used without a null check, so it is meant for
// widgets that exist.
QAccessibleInterface* readerView(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Reads the name a screen reader would speak, which need not be the text the widget shows: the
// seconds label can show "59" while its name is "Seconds left: 59".
QString nameOf(QWidget* widget) {
    return readerView(widget)->text(QAccessible::Name);
}

using Accessibility = testing_support::ProgramFolder;

TEST_F(Accessibility, PictureButtonsAreButtonsNamedByTheirCaptions) {
    const auto w = makeWindow();
    // Each row pairs a widget's object name with the caption expected as its spoken name. Captions
    // may repeat, as "Ok" does, so failures are reported by object name.
    const struct {
        const char* control;
        const char* name;
    } buttons[] = {
        {"startButton", "Start"},  {"abortButton", "Abort"},      {"optionsButton", "Options"},
        {"helpButton", "Help"},    {"quitButton", "Quit"},        {"moreButton", "More"},
        {"optionsOkButton", "Ok"}, {"moreOptionsOkButton", "Ok"}, {"mediaOkButton", "Ok"},
    };
    for (const auto& b : buttons) {
        QAccessibleInterface* button = readerView(control(*w, b.control));
        EXPECT_EQ(button->role(), QAccessible::Button) << b.control;
        EXPECT_EQ(button->text(QAccessible::Name), QLatin1String(b.name)) << b.control;
        // Without the focusable state a keyboard user could not reach the button, however well it
        // is named.
        EXPECT_TRUE(button->state().focusable) << b.control;
    }
    shell::PauseDialog& pause = w->pauseDialog();
    EXPECT_EQ(nameOf(pause.yesButton), QStringLiteral("Yes"));
    EXPECT_EQ(nameOf(pause.noButton), QStringLiteral("No"));
    EXPECT_EQ(nameOf(&pause), QStringLiteral("Game paused.."));
    EXPECT_EQ(readerView(&pause)->role(), QAccessible::Dialog);
    EXPECT_EQ(nameOf(w->gameOverDialog().okButton), QStringLiteral("Ok"));
    EXPECT_EQ(readerView(w->gameOverDialog().okButton)->role(), QAccessible::Button);
    EXPECT_EQ(readerView(control(*w, "logo"))->role(), QAccessible::Graphic) << "not a button";
    EXPECT_EQ(nameOf(control(*w, "variedColoursBox")), QStringLiteral("Varied colours of balls"));
    EXPECT_EQ(nameOf(control(*w, "markedRedBox")), QStringLiteral("Marked red balls"));
}

TEST_F(Accessibility, AButtonsPressActionClicksIt) {
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    // A widget with no actions gives a null action interface, so the assertions stop the test
    // before the action is used.
    QAccessibleActionInterface* start = readerView(control(*w, "startButton"))->actionInterface();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // This takes the path of assistive technology instead of calling onStartClicked, so a running
    // match proves that the press action reaches the button's click handling.
    start->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(w->game().state.matchRunning);
}

TEST_F(Accessibility, ThePointsAndTheClockAreReadWithTheirValues) {
    storeSettings("10301000\r\n");  // three minutes
    const auto w = makeWindow();
    w->onStartClicked();
    EXPECT_EQ(nameOf(control(*w, "greenPoints")), QStringLiteral("Green points: 2"));
    EXPECT_EQ(nameOf(control(*w, "redPoints")), QStringLiteral("Red points: 2"));
    EXPECT_EQ(nameOf(control(*w, "minutesLabel")), QStringLiteral("Minutes left: 3"));
    EXPECT_EQ(nameOf(control(*w, "secondsLabel")), QStringLiteral("Seconds left: 0"));

    // The ball is put straight on the board with no move played, so the green count can rise from
    // 2 to 3 only if the label is refreshed from the board.
    w->game().board.set(3, 3, Cell::Green);
    w->game().state.boardTouched = true;  // the clock runs from the first click
    auto* seconds = control<QLabel>(*w, "secondsLabel");
    // The loop stops at the first tick that changes the seconds from "00", which is when 3:00
    // becomes 2:59. The limit of ten ticks makes a clock that never starts fail the checks below
    // instead of hanging the test.
    for (int tick = 0; tick < 10 && seconds->text() == QStringLiteral("00"); ++tick) {
        w->onFrameTick();  // the status panel arrives and the clock starts
    }
    EXPECT_EQ(nameOf(control(*w, "greenPoints")), QStringLiteral("Green points: 3"));
    EXPECT_EQ(nameOf(control(*w, "minutesLabel")), QStringLiteral("Minutes left: 2"));
    EXPECT_EQ(seconds->text(), QStringLiteral("59"));
    EXPECT_EQ(nameOf(seconds), QStringLiteral("Seconds left: 59"));
}

// The table describes the cell under the keyboard cursor to a screen reader.
TEST_F(Accessibility, TheTableAnnouncesTheCellUnderTheCursor) {
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    auto* table = control<shell::BoardArea>(*w, "boardArea");
    QAccessibleInterface* reader = readerView(table);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Game table"));
    EXPECT_EQ(reader->role(), QAccessible::Table);
    EXPECT_TRUE(reader->text(QAccessible::Description).isEmpty()) << "no cursor yet";

    w->onStartClicked();
    // The hole lies at c1, in the row the cursor is about to walk along, so that stepping over it
    // can be seen.
    w->game().board.set(3, 1, Cell::Blocked);
    const auto step = [&w](CursorStep to) {
        w->run([to](match::Game& game) { match::stepKeyboardCursor(game, to); });
    };
    // The first step only brings the cursor out, on a1; it does not move on to b1.
    step(CursorStep::Right);
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("a1, green ball"));
    // Pressing picks the ball under the cursor. The pick stays with a1 when the cursor moves on,
    // which the cell names further down check.
    w->run(match::pressKeyboardCursor);
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("a1, green ball, picked"));
    step(CursorStep::Right);
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("b1, empty"));
    step(CursorStep::Right);
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("d1, empty")) << "c1: hole";
    // Only the hole was stepped over: a cell with a ball still takes the cursor. It stays on e1
    // from here, and the focus checks below rely on that.
    step(CursorStep::Right);
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("e1, red ball"));

    // The same as a table of cells, rows from the top: the cursor's cell has
    // the focus while the table has it.
    QAccessibleTableInterface* cells = reader->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 5);
    EXPECT_EQ(cells->columnCount(), 5);
    EXPECT_EQ(reader->childCount(), 25);
    // Rows and columns count from 0 with the row first, while the board counts from 1 with the
    // column first: the hole set at (3, 1) is cellAt(0, 2), read as c1.
    const auto cellName = [&cells](int row, int column) {
        return cells->cellAt(row, column)->text(QAccessible::Name);
    };
    EXPECT_EQ(cellName(0, 0), QStringLiteral("a1, green ball, picked"));
    EXPECT_EQ(cellName(0, 2), QStringLiteral("c1, hole"));
    EXPECT_EQ(cellName(4, 0), QStringLiteral("a5, red ball"));
    EXPECT_EQ(cells->cellAt(4, 0)->role(), QAccessible::Cell);
    EXPECT_EQ(cells->cellAt(4, 0)->tableCellInterface()->rowIndex(), 4);
    // The pointers themselves are compared. The focus check below needs this too, since it expects
    // focusChild to return the very interface that cellAt gives.
    EXPECT_EQ(cells->cellAt(0, 4), cells->cellAt(0, 4)) << "one interface for a cell";
    // A widget takes keyboard focus only in a shown, active window, so the window is shown and its
    // events are run first. The assertion guards the cell checks, which mean nothing without that
    // focus.
    w->show();
    table->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(table->hasFocus());
    EXPECT_EQ(reader->focusChild(), cells->cellAt(0, 4));
    // The focus follows the cursor on e1 and not the picked ball on a1.
    EXPECT_TRUE(cells->cellAt(0, 4)->state().focused);
    EXPECT_FALSE(cells->cellAt(0, 0)->state().focused);
    w->run(match::hideKeyboardCursor);
    EXPECT_TRUE(reader->text(QAccessible::Description).isEmpty());
}

// The sentence is built from the report alone, so no window or program folder is needed.
TEST(MoveReading, SaysWhoMovedHowTheCellsTurnedAndThePoints) {
    using match::MoveKind;
    // The rows vary the number of turned cells: none drops the "turns" part, one stands alone, two
    // are joined by "and", and three take a comma before the "and". The two counts are read in the
    // order they are stored, whichever side moved.
    const struct {
        match::MoveReport move;
        const char* sentence;
    } cases[] = {
        {{Cell::Red, MoveKind::Copy, {7, 1}, {6, 2}, {{2, 2}, {3, 3}}, 3, 5},
         "Red copies g1 to f2, turns b2 and c3; 3 to 5"},
        {{Cell::Green, MoveKind::Jump, {1, 1}, {3, 3}, {}, 2, 2},
         "Green jumps from a1 to c3; 2 to 2"},
        {{Cell::Green, MoveKind::Copy, {1, 1}, {2, 1}, {{3, 2}}, 4, 1},
         "Green copies a1 to b1, turns c2; 4 to 1"},
        {{Cell::Red, MoveKind::Jump, {1, 1}, {3, 3}, {{2, 2}, {2, 3}, {2, 4}}, 1, 7},
         "Red jumps from a1 to c3, turns b2, b3 and b4; 1 to 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::moveReading(c.move), QLatin1String(c.sentence));
    }
}

// A move is told to a screen reader as a notification that comes into view
// with the sentence as its name; what one event says is told at once.
TEST_F(Accessibility, AMoveIsToldAsANotification) {
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    w->show();
    w->onStartClicked();
    QWidget* announcement = control(*w, "announcement");
    EXPECT_EQ(readerView(announcement)->role(), QAccessible::Notification);
    // Turns a cell counted from 1 into the middle of an 80-pixel square: cell (2, 1) becomes the
    // point (120, 40).
    const auto click = [&w](int x, int y) {
        w->run([x, y](match::Game& game) { match::boardClicked(game, 80 * x - 40, 80 * y - 40); });
    };
    // The first click picks the ball on a1 and the second copies it to b1, so green goes from 2
    // balls to 3 while red keeps 2.
    click(1, 1);
    click(2, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(nameOf(announcement), QStringLiteral("Green copies a1 to b1; 3 to 2"));
    EXPECT_TRUE(announcement->isVisible());
    for (int tick = 0; tick < 5; ++tick) {
        w->onFrameTick();
    }
    // Events are run again after the ticks, so that an announcement queued by one of them would
    // have replaced the sentence by now.
    QCoreApplication::processEvents();
    EXPECT_EQ(nameOf(announcement), QStringLiteral("Green copies a1 to b1; 3 to 2"))
        << "the ticks tell nothing new";
}

// Pictures without words are decoration, left out of what a screen reader
// reads; those with words are read by them. A panel that has slid off the
// stage is not there for a screen reader either.
TEST_F(Accessibility, DecorationAndPanelsOffTheStageAreLeftOut) {
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    w->show();
    w->onFrameTick();
    // The invisible state is what makes a screen reader pass over the logo, even though the window
    // is shown.
    EXPECT_TRUE(readerView(control(*w, "logo"))->state().invisible);
    EXPECT_FALSE(readerView(control(*w, "helpButton"))->state().invisible);
    EXPECT_EQ(nameOf(control(*w, "pointsPicture")), QStringLiteral("Points"));
    EXPECT_EQ(nameOf(control(*w, "clockPicture")), QStringLiteral("Time"));
    // These checks must come before the start click, which brings the status panel onto the stage.
    for (const char* panel : {"statusPanel", "mediaPanel", "optionsPanel"}) {
        EXPECT_TRUE(readerView(control(*w, panel))->state().invisible) << panel;
    }
    w->onStartClicked();
    w->onFrameTick();
    EXPECT_FALSE(readerView(control(*w, "statusPanel"))->state().invisible);
    EXPECT_FALSE(readerView(control(*w, "pointsPicture"))->state().invisible);
}

}  // namespace
