// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <vector>

#include "match/keyboard_cursor.h"
#include "match/start_up.h"
#include "render/cell_frame.h"
#include "shell/data/settings_line.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/stage/board_area.h"
#include "shell/stage/cell_marks.h"
#include "shell/widgets/picture.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using match::Cell;
using shell::CellMark;
using shell::MarkShade;

const QColor kCursor(255, 221, 0);
const QColor kBackground(50, 0, 70);
const QColor kGreenFrame(20, 157, 20);

// A shown main window with the keyboard, as the player has it after start-up.
class Keyboard : public testing_support::ProgramFolder {
protected:
    void open(const QByteArray& settings) {
        storeSettings(settings);
        storeMedia();
        window = makeWindow();
        window->setGeometry(0, 0, 800, 600);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->setFocus();
        // Kept: on a small screen the stage leaves the window for a view.
        board = control<shell::BoardArea>(*window, "boardArea");
    }

    // A key as the platform delivers it: to the widget with the keyboard.
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        const QString text = code == Qt::Key_Space    ? QStringLiteral(" ")
                             : code == Qt::Key_Escape ? QStringLiteral("\x1b")
                             : code == Qt::Key_Return ? QStringLiteral("\r")
                                                      : QString();
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QCoreApplication::sendEvent(target != nullptr ? target : window.get(), &press);
    }

    void keys(std::initializer_list<int> codes) {
        for (int code : codes) {
            key(code);
        }
    }

    match::Game& game() { return window->game(); }
    shell::BoardArea* table() { return board; }

    // The stage's control with the keyboard, by name.
    QString focused() {
        QWidget* w = QApplication::focusWidget();
        if (w != nullptr && w->inherits("QGraphicsView")) {
            w = table()->parentWidget()->focusWidget();  // the stage, shown through the view
        }
        return w != nullptr ? w->objectName() : QStringLiteral("<none>");
    }

    // The controls that the keys bring the keyboard to, in turn.
    std::string tabbed(int presses, int code = Qt::Key_Tab) {
        QStringList names;
        for (int i = 0; i < presses; ++i) {
            key(code);
            names << focused();
        }
        return names.join(QLatin1Char(' ')).toStdString();
    }

    std::unique_ptr<shell::MainWindow> window;
    shell::BoardArea* board = nullptr;
};

// Two players on 5 x 5 without animation: green's balls stand at (1, 1) and
// (5, 5), red's at (5, 1) and (1, 5).
constexpr const char* kTwoPlayers = "10001000\r\n";

TEST_F(Keyboard, ArrowsAndSpaceOrEnterPlayAMove) {
    open(kTwoPlayers);
    window->onStartClicked();
    game().board.set(3, 2, Cell::Red);

    key(Qt::Key_Down);  // the first arrow only shows the cursor
    EXPECT_EQ(table()->marks(), (shell::CellMarks{{1, 1, MarkShade::KeyboardCursor}}));
    EXPECT_TRUE(table()->hasFocus()) << "a screen reader follows the table";
    key(Qt::Key_Space);
    EXPECT_TRUE(game().state.ballPicked);
    EXPECT_EQ(game().state.turnPhase, match::TurnPhase::GreenPicked);

    keys({Qt::Key_Right, Qt::Key_Down});
    EXPECT_EQ(table()->marks(), (shell::CellMarks{{2, 2, MarkShade::KeyboardCursor}}));
    key(Qt::Key_Return);
    EXPECT_EQ(game().board.at(2, 2), Cell::Green) << "copied";
    EXPECT_EQ(game().board.at(3, 2), Cell::Green) << "converted";
    EXPECT_EQ(game().state.turnPhase, match::TurnPhase::RedToPick);
    EXPECT_FALSE(window->closing());
}

TEST_F(Keyboard, AMouseClickOnTheTableHidesTheCursor) {
    open(kTwoPlayers);
    window->onStartClicked();
    keys({Qt::Key_Right, Qt::Key_Right});
    ASSERT_FALSE(table()->marks().empty());

    const QPointF at(40, 40);
    QMouseEvent press(QEvent::MouseButtonPress, at, table()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table(), &press);
    EXPECT_TRUE(game().state.ballPicked) << "the click itself counts";
    EXPECT_FALSE(game().keyboardCursor.shown);
    EXPECT_TRUE(table()->marks().empty());
    key(Qt::Key_Space);
    EXPECT_TRUE(game().state.ballPicked) << "Space with the cursor hidden clicks nothing";
}

// The cursor is drawn over the picture, never into it, two lines at insets 6
// and 7 with background between it and a pick's frame, which stays.
TEST_F(Keyboard, TheCursorShowsOverThePictureBesideThePicksFrame) {
    open(kTwoPlayers);
    window->onStartClicked();
    keys({Qt::Key_Up, Qt::Key_Space});
    const QImage shown = table()->grab().toImage();
    for (int inset : {6, 7}) {
        const render::CellOutline o = render::cellOutline(1, 1, inset);
        for (QPoint p : {QPoint(o.left, o.top), QPoint(o.right, o.bottom), QPoint(40, o.top),
                         QPoint(o.left, 40), QPoint(o.right, 40), QPoint(40, o.bottom)}) {
            EXPECT_EQ(shown.pixelColor(p), kCursor)
                << "inset " << inset << " at " << p.x() << "," << p.y();
        }
    }
    EXPECT_EQ(shown.pixelColor(5, 40), kBackground);
    EXPECT_EQ(shown.pixelColor(8, 40), kBackground) << "the ball is clear of it";
    EXPECT_EQ(shown.pixelColor(1, 40), kGreenFrame);
    EXPECT_EQ(game().canvas.pixel(6, 40), render::kBoardBackground) << "the picture is untouched";
}

// At a screen scale of 2 each line covers the screen pixels of its picture
// pixels exactly, as the picture's own lines do.
TEST(CellMarks, ScaleWithThePicture) {
    QImage scaled(2 * 81, 2 * 81, QImage::Format_RGB32);
    scaled.fill(Qt::black);
    QPainter painter(&scaled);
    painter.scale(2, 2);
    shell::paintCellMarks(painter, {{1, 1, MarkShade::KeyboardCursor}});
    painter.end();
    for (int x : {11, 12, 13, 14, 15, 16}) {
        const bool line = x == 12 || x == 13 || x == 14 || x == 15;
        EXPECT_EQ(scaled.pixelColor(x, 80), line ? kCursor : QColor(Qt::black)) << x;
    }
}

TEST_F(Keyboard, TabGoesRoundTheTableAndTheButtonsInReadingOrder) {
    open("22010010\r\n");
    EXPECT_EQ(tabbed(6), "boardArea quitButton startButton optionsButton helpButton boardArea");
    EXPECT_TRUE(game().keyboardCursor.shown) << "Tab onto the table shows its cursor";
    EXPECT_EQ(tabbed(2, Qt::Key_Backtab), "helpButton optionsButton");
    EXPECT_FALSE(game().keyboardCursor.shown) << "and Tab away hides it";
}

TEST_F(Keyboard, SpacePressesTheButtonTabReached) {
    open(kTwoPlayers);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), QStringLiteral("startButton"));
    key(Qt::Key_Space);
    EXPECT_TRUE(game().state.matchRunning);
    EXPECT_FALSE(game().state.ballPicked) << "the table did not take the key too";
}

// Only a button that the keyboard reached is outlined; a click gives none
// the focus, so a mouse player sees the buttons as they always were.
TEST_F(Keyboard, OnlyTheButtonTabReachedIsOutlined) {
    open(kTwoPlayers);
    auto* options = control<shell::Picture>(*window, "optionsButton");
    const QImage before = options->grab().toImage();
    const QPointF at(10, 10);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, options->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(options, &click);
    }
    EXPECT_FALSE(options->hasFocus());
    EXPECT_EQ(options->grab().toImage(), before);
    // Qt hands the focus on by itself when the control that has it hides.
    auto* help = control<shell::Picture>(*window, "helpButton");
    const QImage helpBefore = help->grab().toImage();
    help->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(help->hasFocus());
    EXPECT_EQ(help->grab().toImage(), helpBefore) << "the keyboard never moved";

    key(Qt::Key_Tab);
    while (focused() != QStringLiteral("helpButton")) {
        key(Qt::Key_Tab);
    }
    const QImage outlined = help->grab().toImage();
    EXPECT_EQ(outlined.pixelColor(0, 0), kCursor);
    EXPECT_EQ(outlined.pixelColor(help->width() - 1, help->height() / 2), kCursor);
    key(Qt::Key_Tab);
    EXPECT_NE(help->grab().toImage().pixelColor(0, 0), kCursor) << "gone with the focus";
}

// The ring holds what the player can see and use: the open options panel's
// controls, then, once the more-options panel covers it, that panel's.
TEST_F(Keyboard, TabReachesOnlyTheControlsInSight) {
    open("22010010\r\n");
    const auto settle = [this] {
        for (int tick = 0; tick < 40; ++tick) {
            window->onFrameTick();
        }
    };
    emit control<shell::Picture>(*window, "optionsButton")->clicked();
    settle();
    // Start has slid beyond the stage and Options is disabled; a group of
    // radio buttons is one stop, at its ticked button.
    EXPECT_EQ(tabbed(10),
              "boardArea quitButton onePlayerRadio easyRadio timeBar soundBox musicBox "
              "optionsOkButton moreButton helpButton");
    emit control<shell::Picture>(*window, "moreButton")->clicked();
    settle();
    // Against the computer the table size is fixed and its bar hidden.
    EXPECT_EQ(tabbed(9),
              "boardArea quitButton defaultStyleRadio variedColoursBox animatedWindowsBox "
              "markedRedBox cellNamesBox moreOptionsOkButton helpButton");
}

// While a dialog shows, Tab goes round its buttons only and Space presses
// the one it reached.
TEST_F(Keyboard, TabGoesRoundADialogsButtons) {
    open(kTwoPlayers);
    window->onStartClicked();
    window->onAbortClicked();
    shell::PauseDialog& pause = window->pauseDialog();
    EXPECT_EQ(tabbed(3), "yesButton noButton yesButton");
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_FALSE(pause.isVisible());
    EXPECT_TRUE(game().state.matchRunning) << "No resumed the match";
}

// The arrows typed into the option panels' controls stay there: an arrow in
// a group of radio buttons ticks the next one and leaves the table's cursor
// alone.
TEST_F(Keyboard, AnArrowInARadioGroupTicksTheNextButton) {
    open("22010010\r\n");
    emit control<shell::Picture>(*window, "optionsButton")->clicked();
    while (focused() != QStringLiteral("easyRadio")) {
        key(Qt::Key_Tab);
    }
    const match::CellPlace cursor = match::keyboardCursorCell(game());
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), QStringLiteral("normalRadio"));
    EXPECT_EQ(game().panels.strength, match::GameMode::Normal);
    EXPECT_EQ(match::keyboardCursorCell(game()), cursor);
}

// On a screen smaller than the stage the stage shows scaled down through a
// view, which must pass the arrows on rather than scroll, and Tab into it.
TEST_F(Keyboard, KeysReachTheTableThroughTheScaledView) {
    open(kTwoPlayers);
    window->resize(640, 480);
    window->onStartClicked();
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(focused(), QStringLiteral("boardArea"));
    EXPECT_EQ(match::keyboardCursorCell(game()), (match::CellPlace{2, 1}));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("quitButton"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(window->closing() || !window->isVisible()) << "Esc still quits";
}

TEST_F(Keyboard, EscStillQuitsWithTheTableOrAButtonFocused) {
    for (const char* name : {"boardArea", "quitButton"}) {
        open("22010000\r\n");
        while (focused() != QLatin1String(name)) {
            key(Qt::Key_Tab);
        }
        key(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << name;
    }
}

// Where an option control shows: the options panel before a match, the
// more-options panel over it, or the multimedia panel during a match.
enum class Panel { Options, More, Media };

struct OptionControl {
    const char* name;
    Panel panel;
    const char* settings;  // settings under which it shows and a click changes it
};

// Against the computer: Easy, 7 x 7, untimed, sound on, music off, plain
// colours, no animation, Default table; the strengths show only against the
// computer. The same against Normal, and two players with a Holed table.
constexpr const char* kComputer = "22010000\r\n";
constexpr const char* kNormalComputer = "32010000\r\n";
constexpr const char* kTwoPlayersHoled = "10001001\r\n";

// Every check box, radio button and track bar of the three option panels.
const OptionControl kOptionControls[] = {
    {"onePlayerRadio", Panel::Options, kTwoPlayers},
    {"twoPlayersRadio", Panel::Options, kComputer},
    {"easyRadio", Panel::Options, kNormalComputer},
    {"normalRadio", Panel::Options, kComputer},
    {"hardRadio", Panel::Options, kComputer},
    {"timeBar", Panel::Options, kComputer},
    {"soundBox", Panel::Options, kComputer},
    {"musicBox", Panel::Options, kComputer},
    {"tableSizeBar", Panel::More, kTwoPlayers},  // against the computer it hides
    {"defaultStyleRadio", Panel::More, kTwoPlayersHoled},
    {"holedStyleRadio", Panel::More, kTwoPlayers},
    {"mysticStyleRadio", Panel::More, kTwoPlayers},
    {"variedColoursBox", Panel::More, kTwoPlayers},
    {"animatedWindowsBox", Panel::More, kTwoPlayers},
    {"markedRedBox", Panel::More, kTwoPlayers},
    {"cellNamesBox", Panel::More, kTwoPlayers},
    {"mediaSoundBox", Panel::Media, kTwoPlayers},
    {"mediaMusicBox", Panel::Media, kTwoPlayers},
};

// The option panels' controls in the real window, clicked with the mouse as
// the platform delivers a click: only such a click moves the keyboard's focus.
class ClickedControls : public Keyboard {
protected:
    // Opens the window and brings up the control's panel; for the multimedia
    // panel green has copied (1, 1) to (1, 2) first, with the mouse.
    QWidget* openAt(const OptionControl& c) {
        open(c.settings);
        if (c.panel == Panel::Media) {
            window->onStartClicked();
            table()->onMouseDown(40, 40);
            table()->onMouseDown(40, 120);
        }
        emit control<shell::Picture>(*window, "optionsButton")->clicked();
        settle();
        if (c.panel == Panel::More) {
            emit control<shell::Picture>(*window, "moreButton")->clicked();
            settle();
        }
        return control(*window, c.name);
    }

    void settle() {
        for (int tick = 0; tick < 40; ++tick) {
            window->onFrameTick();
        }
    }

    // What a click changes: the tick of a box or radio button, a bar's place.
    static int shown(QWidget* w) {
        if (auto* bar = qobject_cast<QSlider*>(w)) {
            return bar->value();
        }
        return qobject_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
    }

    // A left click as the mouse gives it: in the middle of a box or radio
    // button; on a track bar's groove, which runs along its top over the
    // ticks, right of the handle.
    void clickWithMouse(QWidget* w) {
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
        const int before = shown(w);
        const QPoint at = qobject_cast<QSlider*>(w) != nullptr ? QPoint(w->width() * 3 / 4, 3)
                                                               : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_NE(shown(w), before) << w->objectName().toStdString() << ": the click acted";
    }

    QString settingsFile() const { return appDir() + QStringLiteral("Data/quellinor.cfg"); }
};

// The table holds every check box, radio button and track bar of the panels.
TEST_F(ClickedControls, TheTableHoldsEveryOptionControl) {
    open(kComputer);
    std::vector<std::string> made;
    for (const char* panel : {"optionsPanel", "moreOptionsPanel", "mediaPanel"}) {
        for (QWidget* w : control(*window, panel)->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(w) != nullptr ||
                qobject_cast<QSlider*>(w) != nullptr) {
                made.push_back(w->objectName().toStdString());
            }
        }
    }
    std::vector<std::string> listed;
    for (const OptionControl& c : kOptionControls) {
        listed.emplace_back(c.name);
    }
    std::sort(made.begin(), made.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(made, listed);
}

// A click leaves the keyboard with the game: Esc quits at once and stores the
// settings as the click left them.
TEST_F(ClickedControls, EscQuitsAndStoresAfterAClickOnAnyControl) {
    for (const OptionControl& c : kOptionControls) {
        SCOPED_TRACE(c.name);
        QWidget* clicked = openAt(c);
        clickWithMouse(clicked);
        EXPECT_FALSE(clicked->hasFocus()) << "a click gives a control no keyboard";
        ASSERT_TRUE(QFile::remove(settingsFile()));
        key(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "Esc quit";
        EXPECT_EQ(storedSettings().toStdString(),
                  shell::formatSettingsLine(match::settingsToStore(game())) + "\r\n");
        // The multimedia panel's match is kept for the next start; the next
        // control's start is a fresh one.
        const QString kept = appDir() + QStringLiteral("Data/kept-match.txt");
        EXPECT_EQ(QFile::exists(kept), c.panel == Panel::Media) << "a match in play is kept";
        QFile::remove(kept);
    }
}

// After a click on any control an arrow brings the table's cursor, and
// during a match H asks for a hint and Ctrl+Z takes the move back.
TEST_F(ClickedControls, TheGamesKeysActAfterAClickOnAnyControl) {
    for (const OptionControl& c : kOptionControls) {
        SCOPED_TRACE(c.name);
        QWidget* clicked = openAt(c);
        clickWithMouse(clicked);
        if (c.panel == Panel::Media) {
            ASSERT_EQ(game().board.at(1, 2), Cell::Green);
            key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(game().board.at(1, 2), Cell::Empty) << "Ctrl+Z took the copy back";
            key(Qt::Key_H);
            EXPECT_TRUE(game().hint.thinking || game().hint.shown) << "H asked for a hint";
        }
        const int position = shown(clicked);
        key(Qt::Key_Right);
        EXPECT_TRUE(game().keyboardCursor.shown) << "the arrow showed the table's cursor";
        EXPECT_TRUE(table()->hasFocus());
        EXPECT_EQ(shown(clicked), position) << "and left the control alone";
        EXPECT_FALSE(window->closing());
    }
}

// A control that Tab reached keeps the keys it needs: the arrows move a
// track bar, Space ticks a box, and neither reaches the table. Esc still
// quits from it, and during a match Ctrl+Z still takes a move back.
TEST_F(ClickedControls, ATabReachedControlKeepsItsKeysButEscQuits) {
    const OptionControl reachedByTab[] = {{"timeBar", Panel::Options, kComputer},
                                          {"soundBox", Panel::Options, kComputer},
                                          {"easyRadio", Panel::Options, kComputer},
                                          {"mediaSoundBox", Panel::Media, kTwoPlayers}};
    for (const OptionControl& c : reachedByTab) {
        SCOPED_TRACE(c.name);
        QWidget* reached = openAt(c);
        for (int presses = 0; presses < 20 && focused() != QLatin1String(c.name); ++presses) {
            key(Qt::Key_Tab);
        }
        ASSERT_EQ(focused(), QLatin1String(c.name));
        if (auto* bar = qobject_cast<QSlider*>(reached)) {
            const int position = bar->value();
            key(Qt::Key_Right);
            EXPECT_EQ(bar->value(), position + 1) << "the arrow moved the bar";
        }
        // A button acts on Space's release, as on the mouse button's.
        const int before = shown(reached);
        key(Qt::Key_Space);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(reached, &release);
        if (qobject_cast<QCheckBox*>(reached) != nullptr) {
            EXPECT_NE(shown(reached), before) << "Space ticked the box";
        }
        EXPECT_FALSE(game().keyboardCursor.shown) << "no arrow or Space reached the table";
        EXPECT_EQ(focused(), QLatin1String(c.name));
        if (c.panel == Panel::Media) {
            key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(game().board.at(1, 2), Cell::Empty) << "Ctrl+Z took the copy back";
        }
        key(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "Esc quit";
    }
}

}  // namespace
