// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QThread>

#include "match/turn_controller.h"
#include "render/ball.h"
#include "shell/stage/board_area.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using MainWindow = testing_support::ProgramFolder;

TEST_F(MainWindow, StartsWithEveryControlInItsPlace) {
    const auto w = makeWindow();
    struct Expect {
        const char* name;
        QRect geometry;
        bool visible;
        bool enabled;
    };
    const Expect controls[] = {
        {"boardArea", {8, 2, 561, 561}, true, true},
        {"quitButton", {776, 0, 19, 17}, true, true},
        {"startButton", {645, 40, 85, 43}, true, true},
        {"abortButton", {645, 24, 85, 43}, false, true},
        {"optionsButton", {645, 88, 85, 43}, true, true},
        {"helpButton", {645, 450, 84, 43}, true, true},
        {"logo", {607, 520, 185, 73}, true, true},
        {"defaultCaption", {245, 571, 97, 35}, true, true},
        {"holedCaption", {255, 571, 73, 29}, false, true},
        {"mysticCaption", {250, 571, 73, 24}, false, true},
        {"statusPanel", {800, 155, 166, 250}, true, true},
        {"pointsPicture", {45, 60, 76, 25}, true, true},
        {"greenPoints", {24, 80, 56, 58}, true, true},
        {"redPoints", {98, 80, 56, 58}, true, true},
        {"greenTurnPicture", {43, 8, 82, 49}, true, true},
        {"redTurnPicture", {42, 8, 83, 49}, false, true},
        {"greenStoppedNotice", {16, 213, 129, 25}, false, true},
        {"redStoppedNotice", {16, 213, 129, 25}, false, true},
        {"clockPicture", {51, 137, 68, 25}, true, true},
        {"minutesLabel", {32, 160, 44, 45}, true, true},
        {"clockColon", {75, 157, 10, 48}, true, true},
        {"secondsLabel", {88, 160, 44, 45}, true, true},
        {"optionsPanel", {464, 145, 149, 292}, true, false},
        {"moreOptionsPanel", {648, 145, 149, 292}, false, true},
        {"mediaPanel", {800, 23, 165, 65}, true, false},
    };
    for (const Expect& e : controls) {
        const QWidget* c = control(*w, e.name);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->geometry(), e.geometry) << e.name;
        EXPECT_EQ(!c->isHidden(), e.visible) << e.name;
        EXPECT_EQ(c->isEnabled(), e.enabled) << e.name;
    }
    for (const char* label : {"greenPoints", "minutesLabel", "secondsLabel"}) {
        EXPECT_EQ(control<QLabel>(*w, label)->text(), QStringLiteral("00")) << label;
    }
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quellinor v1.0"));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MainWindow, TheSettingsFileBecomesTheGamesSettingsAndTheControlsShowThem) {
    storeSettings("10301101\r\n");
    const auto w = makeWindow();
    const match::Settings& s = w->game().settings;
    EXPECT_EQ(s.gameMode, match::GameMode::TwoPlayers);
    EXPECT_EQ(s.tableSize, 5);
    EXPECT_EQ(s.timeSetting, 3);
    EXPECT_FALSE(s.sound);
    EXPECT_TRUE(s.music);
    EXPECT_TRUE(s.variedColours);
    EXPECT_FALSE(s.animatedWindows);
    EXPECT_EQ(s.tableStyle, match::TableStyle::Holed);

    EXPECT_EQ(control(*w, "boardArea")->size(), QSize(401, 401));
    EXPECT_FALSE(control<QCheckBox>(*w, "soundBox")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, "musicBox")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*w, "variedColoursBox")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*w, "animatedWindowsBox")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(*w, "holedStyleRadio")->isChecked());
    EXPECT_EQ(control(*w, "holedCaption")->pos(), QPoint(175, 411));
    EXPECT_FALSE(control(*w, "holedCaption")->isHidden());
    EXPECT_TRUE(control(*w, "defaultCaption")->isHidden());
}

TEST_F(MainWindow, TickingTheBoxesChangesTheGamesSettings) {
    const auto w = makeWindow();
    control<QCheckBox>(*w, "musicBox")->setChecked(true);
    control<QCheckBox>(*w, "soundBox")->setChecked(false);
    control<QRadioButton>(*w, "mysticStyleRadio")->setChecked(true);
    const match::Settings& s = w->game().settings;
    EXPECT_TRUE(s.music);
    EXPECT_FALSE(s.sound);
    EXPECT_EQ(s.tableStyle, match::TableStyle::Mystic);
}

TEST_F(MainWindow, GreysTheSoundBoxesOnlyWhenAMediaFileIsMissing) {
    storeSettings("11110000\r\n");
    const char* const boxes[] = {"soundBox", "musicBox", "mediaSoundBox", "mediaMusicBox"};
    storeMedia();
    {
        const auto w = makeWindow();
        EXPECT_FALSE(w->game().mediaMissing);
        for (const char* box : boxes) {
            // Inside a closed panel every box reads as disabled: ask whether
            // the box itself was disabled.
            EXPECT_FALSE(control(*w, box)->testAttribute(Qt::WA_ForceDisabled)) << box;
        }
    }
    QFile::remove(appDir() + QStringLiteral("Data/111.wav"));
    const auto w = makeWindow();
    EXPECT_TRUE(w->game().mediaMissing);
    EXPECT_TRUE(control<QCheckBox>(*w, "soundBox")->isChecked())
        << "ticked by the settings, but greyed";
    for (const char* box : boxes) {
        EXPECT_TRUE(control(*w, box)->testAttribute(Qt::WA_ForceDisabled)) << box;
    }
}

// What Esc stores is what the game holds when it is pressed, not the line
// read at start-up: the music, the varied colours and the Mystic style
// ticked in the game show in the line written.
TEST_F(MainWindow, EscWithoutAnimationSavesAndClosesAtOnce) {
    storeSettings("11510000\r\n");
    const auto w = makeWindow();
    w->show();
    control<QCheckBox>(*w, "musicBox")->setChecked(true);
    control<QCheckBox>(*w, "variedColoursBox")->setChecked(true);
    control<QRadioButton>(*w, "mysticStyleRadio")->setChecked(true);
    ASSERT_EQ(storedSettings(), QByteArray("11510000\r\n")) << "nothing stored before Esc";
    type(*w, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(storedSettings(), QByteArray("11511102\r\n"));
}

// The look file marks red's balls from the start and its box shows it; Esc
// stores the box as it stands in the look file, and the eight digits as they
// were.
TEST_F(MainWindow, TheLookFileMarksRedsBallsAndEscStoresItsBox) {
    storeSettings("10001000\r\n");  // two players on 5 x 5
    const QString look = appDir() + QStringLiteral("Data/quellinor-look.cfg");
    {
        QFile file(look);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("marked-red=1\n");
    }
    const auto w = makeWindow();
    w->show();
    EXPECT_TRUE(w->game().settings.markedRed);
    EXPECT_TRUE(control<QCheckBox>(*w, "markedRedBox")->isChecked());
    w->onStartClicked();
    // Red's opening ball on (5, 1), at ring 10 right of its centre.
    EXPECT_EQ(w->game().canvas.pixel(370, 40), render::markColour(render::BallColour::Red, 10, 0));

    control<QCheckBox>(*w, "markedRedBox")->setChecked(false);
    type(*w, Qt::Key_Escape, QString(QChar(27)));
    ASSERT_FALSE(w->isVisible());
    QFile file(look);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("marked-red=0\ncell-names=0\n"));
    EXPECT_EQ(storedSettings(), QByteArray("10001000\r\n"));
}

// "Cell names" on the More panel names the table's columns and rows over
// its edge cells, as the records name them, from Ok on; Esc keeps the
// choice in the look file.
TEST_F(MainWindow, CellNamesNameTheEdgeCellsAndTheLookFileKeepsThem) {
    storeSettings("10001000\r\n");  // two players on 5 x 5
    const auto w = makeWindow();
    w->show();
    auto* table = control<shell::BoardArea>(*w, "boardArea");
    // Silver writing in a cell's corner, where no ball or frame reaches.
    const auto written = [table](QRect corner) {
        const QImage shot = table->grab().toImage();
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 120 && c.green() > 120 && c.blue() > 120) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto columnName = [](int x) { return QRect(80 * (x - 1) + 5, 400 - 19, 14, 14); };
    const auto rowName = [](int y) { return QRect(400 - 19, 80 * (y - 1) + 5, 14, 14); };
    EXPECT_FALSE(written(columnName(1))) << "off by default";

    const auto settle = [&w] {
        for (int tick = 0; tick < 40; ++tick) {
            w->onFrameTick();
        }
    };
    emit control<shell::Picture>(*w, "optionsButton")->clicked();
    settle();
    emit control<shell::Picture>(*w, "moreButton")->clicked();
    settle();
    control<QCheckBox>(*w, "cellNamesBox")->setChecked(true);
    EXPECT_FALSE(w->game().settings.cellNames) << "only Ok applies it";
    emit control<shell::Picture>(*w, "moreOptionsOkButton")->clicked();
    ASSERT_TRUE(w->game().settings.cellNames);
    w->onFrameTick();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(written(columnName(i))) << "column " << i;
        EXPECT_TRUE(written(rowName(i))) << "row " << i;
    }
    EXPECT_FALSE(written(QRect(80 + 5, 5, 14, 14))) << "an inner cell";

    type(*w, Qt::Key_Escape, QString(QChar(27)));
    QFile file(appDir() + QStringLiteral("Data/quellinor-look.cfg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("marked-red=0\ncell-names=1\n"));
    EXPECT_EQ(storedSettings(), QByteArray("10001000\r\n"));
}

// The title bar's cross in a window, or a desktop's own shortcut, closes
// the game as Esc does: the settings are kept.
TEST_F(MainWindow, TheWindowManagersCloseStoresTheSettingsToo) {
    const auto w = makeWindow();
    w->show();
    w->game().settings.tableSize = 7;
    w->close();
    EXPECT_EQ(storedSettings().mid(1, 1), QByteArray("2")) << storedSettings().toStdString();
}

TEST_F(MainWindow, OtherKeysDoNothing) {
    const auto w = makeWindow();
    w->show();
    type(*w, Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->closing());
    EXPECT_EQ(storedSettings(), QByteArray("<missing>"));
}

// The keys of the editors: Ctrl+Z or Backspace takes the move back,
// Ctrl+Shift+Z or Ctrl+Y plays it again; behind the pause dialog neither.
TEST_F(MainWindow, TheUndoKeysTakeAMoveBackAndPlayItAgain) {
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    w->show();
    w->onStartClicked();
    const match::Board opening = w->game().board;
    const auto clickCell = [&](int x, int y) {
        w->run([x, y](match::Game& game) { match::boardClicked(game, 80 * x - 40, 80 * y - 40); });
    };
    clickCell(1, 1);
    clickCell(2, 2);
    const match::Board moved = w->game().board;
    ASSERT_NE(moved, opening);

    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        const match::Board& gives;
    };
    const Key keys[] = {{Qt::Key_Z, Qt::ControlModifier, opening},
                        {Qt::Key_Y, Qt::ControlModifier, moved},
                        {Qt::Key_Backspace, Qt::NoModifier, opening},
                        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, moved}};
    for (const Key& k : keys) {
        type(*w, k.key, {}, k.modifiers);
        EXPECT_EQ(w->game().board, k.gives)
            << QKeySequence(k.key | k.modifiers).toString().toStdString();
    }

    w->onAbortClicked();
    type(*w, Qt::Key_Z, {}, Qt::ControlModifier);
    EXPECT_EQ(w->game().board, moved) << "nothing is taken back behind the pause dialog";
}

// H asks for the move the "Hard" computer would play; its search runs on a
// thread of its own, and the frame tick shows the answer as two blue frames
// over the table, gone again at the next key or click anywhere.
TEST_F(MainWindow, HFramesAHintedMoveUntilTheNextKeyOrClick) {
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    w->show();
    w->onStartClicked();
    const auto* table = control<shell::BoardArea>(*w, "boardArea");
    const auto hintShown = [&] {
        QElapsedTimer waited;
        waited.start();
        while (table->marks().empty() && waited.elapsed() < 10'000) {
            QThread::msleep(5);
            w->onFrameTick();
        }
        return table->marks();
    };

    type(*w, Qt::Key_H, QStringLiteral("h"));
    const shell::CellMarks shown = hintShown();
    const match::CandidateMove hinted = w->game().hint.move;
    const shell::CellMarks framed = {{hinted.fromX, hinted.fromY, shell::MarkShade::Hint},
                                     {hinted.toX, hinted.toY, shell::MarkShade::Hint}};
    EXPECT_EQ(shown, framed);
    EXPECT_EQ(w->game().board.at(hinted.fromX, hinted.fromY), match::Cell::Green);
    type(*w, Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(table->marks().empty()) << "a key takes it away";

    type(*w, Qt::Key_H, QStringLiteral("h"));
    ASSERT_EQ(hintShown(), framed);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &press);
    EXPECT_TRUE(table->marks().empty()) << "a click on the background takes it away";
}

TEST_F(MainWindow, AnimatedQuitSavesFirstThenShrinksAwayOnThe29thTick) {
    const auto w = makeWindow();
    w->setGeometry(0, 0, 800, 600);
    w->show();
    type(*w, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_TRUE(w->closing());
    EXPECT_EQ(storedSettings(), QByteArray("22010010\r\n"));
    for (int tick = 1; tick <= 28; ++tick) {
        w->onFrameTick();
        ASSERT_TRUE(w->isVisible()) << "tick " << tick;
    }
    EXPECT_EQ(w->size(), QSize(800 - 28 * 25, 600 - 28 * 20));
    w->onFrameTick();
    EXPECT_FALSE(w->isVisible());
}

// Some platforms ignore a resize (a window manager's size rules, a minimum
// size): the shrink still ends on time, counted from the height it began at.
TEST_F(MainWindow, AQuitShrinkEndsOnTimeEvenWhenTheWindowKeepsItsSize) {
    for (const int height : {600, 1080}) {
        const auto w = makeWindow();
        w->setGeometry(0, 0, 800, height);
        w->setMinimumSize(800, height);
        w->show();
        type(*w, Qt::Key_Escape, QString(QChar(27)));
        ASSERT_TRUE(w->closing());
        // The first tick at which fewer than 25 pixels would be left.
        const int expected = (height - 25) / 20 + 1;
        for (int tick = 1; tick < expected; ++tick) {
            w->onFrameTick();
            ASSERT_TRUE(w->isVisible()) << height << " high, tick " << tick;
        }
        EXPECT_EQ(w->height(), height) << "the platform kept the size";
        w->onFrameTick();
        EXPECT_FALSE(w->isVisible()) << height << " high, tick " << expected;
    }
}

TEST_F(MainWindow, AnOpenPanelStaysOpenWhileADialogDisablesTheStage) {
    const auto w = makeWindow();
    const auto ticks = [&w](int count) {
        for (int tick = 0; tick < count; ++tick) {
            w->onFrameTick();
        }
    };
    ticks(30);  // the options panel leaves its laid-out place
    ASSERT_EQ(control(*w, "optionsPanel")->x(), 800);
    match::Screen& screen = w->game().screen;
    screen.optionsPanelOpen = true;
    screen.stageEnabled = false;
    ticks(30);
    EXPECT_FALSE(control(*w, "stage")->isEnabled());
    EXPECT_EQ(control(*w, "optionsPanel")->x(), 618) << "slid in behind the dialog";
    EXPECT_EQ(control(*w, "startButton")->x(), 801);
}

TEST_F(MainWindow, ButtonsStepAsideUnderThePointerUnlessDisabled) {
    const auto w = makeWindow();
    QWidget* start = control(*w, "startButton");
    const auto moveOver = [](QWidget* target, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
    };
    moveOver(start, {10, 10});
    EXPECT_EQ(start->pos(), QPoint(648, 42));
    moveOver(w.get(), {5, 300});  // the background
    EXPECT_EQ(start->pos(), QPoint(645, 40));

    w->game().screen.startEnabled = false;
    moveOver(start, {10, 10});
    EXPECT_EQ(start->pos(), QPoint(645, 40));
}

TEST_F(MainWindow, APressOnTheLastFractionOfACellPicksThatCell) {
    // At a screen scale of 1.8 a press has a fractional position; 79.6 lies
    // in the first cell's last pixel column, not in the second cell.
    storeSettings("10001000\r\n");
    const auto w = makeWindow();
    w->onStartClicked();
    QWidget* box = control(*w, "boardArea");
    const QPointF at(79.6, 79.6);
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    EXPECT_TRUE(w->game().state.ballPicked);
    EXPECT_EQ(w->game().state.pickedX, 1);
    EXPECT_EQ(w->game().state.pickedY, 1);
}

}  // namespace

namespace {

// The stage follows the window's actual size, whatever a window manager or a
// compositor gives it: centred in a larger window, scaled down into a smaller
// one, and shown unscaled again once the window has grown back.
TEST_F(MainWindow, TheStageFollowsTheWindowsSize) {
    const auto w = makeWindow();
    w->show();
    QWidget* stage = control(*w, "stage");
    const struct {
        QSize window;
        QPoint stageCorner;   // where stage point (0, 0) shows, in the window
        QPoint stageFarEdge;  // where stage point (800, 600) shows
    } sizes[] = {
        {{1000, 700}, {100, 50}, {900, 650}},
        {{640, 480}, {0, 0}, {640, 480}},
        {{400, 600}, {0, 150}, {400, 450}},
        {{1000, 700}, {100, 50}, {900, 650}},
    };
    for (const auto& s : sizes) {
        w->resize(s.window);
        const auto shown = [&](QPoint stagePoint) {
            return w->mapFromGlobal(w->stageToGlobal(stagePoint));
        };
        const auto where = ::testing::Message() << s.window.width() << " x " << s.window.height();
        EXPECT_EQ(shown({0, 0}), s.stageCorner) << where;
        EXPECT_EQ(shown({800, 600}), s.stageFarEdge) << where;
        EXPECT_EQ(stage->size(), QSize(800, 600)) << where << ": the layout itself stays";
    }
}

}  // namespace
