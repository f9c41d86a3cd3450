// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The option panels in the real window, driven by clicks on their controls.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <iterator>
#include <utility>
#include <vector>

#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using match::GameMode;
using match::TableStyle;

class OptionPanels : public testing_support::ProgramFolder {
protected:
    // A left press and release in the middle of a control, as the mouse
    // gives them.
    static void click(QWidget* target) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
    }

    static void click(const QObject& window, const char* name) { click(control(window, name)); }

    static void hover(QWidget* target) {
        const QPointF at(10, 10);
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
    }

    static void ticks(shell::MainWindow& w, int count) {
        for (int tick = 0; tick < count; ++tick) {
            w.onFrameTick();
        }
    }

    // Ticks a box or not, by clicking it if it shows the other way.
    static void tickBox(const QObject& window, const char* name, bool ticked) {
        auto* box = control<QCheckBox>(window, name);
        if (box->isChecked() != ticked) {
            box->click();
        }
    }

    static int blockedCells(const match::Game& g) {
        int count = 0;
        const int n = g.settings.tableSize;
        for (int x = 1; x <= n; ++x) {
            for (int y = 1; y <= n; ++y) {
                count += g.board.at(x, y) == match::Cell::Blocked ? 1 : 0;
            }
        }
        return count;
    }
};

// Options slides the options panel in and the Start button out, step by step
// or, without animated windows, in one tick.
TEST_F(OptionPanels, OptionsSlidesThePanelInAndStartOut) {
    struct Case {
        const char* settings;
        int ticks;
    };
    for (const Case c : {Case{"22010010\r\n", 13}, Case{"22010000\r\n", 1}}) {
        SCOPED_TRACE(c.settings);
        storeSettings(c.settings);
        const auto w = makeWindow();
        ticks(*w, 30);  // the panel leaves its laid-out place
        ASSERT_EQ(control(*w, "optionsPanel")->x(), 800);

        click(*w, "optionsButton");
        EXPECT_TRUE(w->game().screen.optionsPanelOpen);
        EXPECT_TRUE(control(*w, "optionsPanel")->isEnabled());
        EXPECT_FALSE(control(*w, "optionsButton")->isEnabled());
        EXPECT_FALSE(control(*w, "startButton")->isEnabled());
        ticks(*w, c.ticks - 1);
        EXPECT_GT(control(*w, "optionsPanel")->x(), 618);
        ticks(*w, 1);
        EXPECT_EQ(control(*w, "optionsPanel")->x(), 618);
        EXPECT_EQ(control(*w, "startButton")->x(), 801);
        ticks(*w, 5);
        EXPECT_EQ(control(*w, "optionsPanel")->x(), 618) << "and stays";
    }
}

// Two players on the 5 x 5 Holed table: the board area shrinks with the
// more-options panel's OK, and the next match has a hole in each of the five
// rows.
TEST_F(OptionPanels, TwoPlayersOnAFiveByFiveHoledTable) {
    storeSettings("22010000\r\n");  // against the computer, 7 x 7, no animation
    const auto w = makeWindow();
    click(*w, "optionsButton");
    ticks(*w, 1);
    control<QRadioButton>(*w, "twoPlayersRadio")->click();
    click(*w, "moreButton");
    ASSERT_FALSE(control(*w, "moreOptionsPanel")->isHidden());
    ASSERT_FALSE(control(*w, "tableSizeGroup")->isHidden());
    control<QSlider>(*w, "tableSizeBar")->setValue(0);
    control<QRadioButton>(*w, "holedStyleRadio")->click();
    click(*w, "moreOptionsOkButton");
    EXPECT_TRUE(control(*w, "moreOptionsPanel")->isHidden());
    EXPECT_EQ(control(*w, "boardArea")->size(), QSize(401, 401)) << "at once";

    click(*w, "optionsOkButton");
    EXPECT_EQ(control(*w, "boardArea")->size(), QSize(401, 401));
    const match::Settings& s = w->game().settings;
    EXPECT_EQ(s.gameMode, GameMode::TwoPlayers);
    EXPECT_EQ(s.tableSize, 5);
    EXPECT_EQ(s.tableStyle, TableStyle::Holed);
    EXPECT_FALSE(control(*w, "holedCaption")->isHidden());

    ticks(*w, 1);
    click(*w, "startButton");
    ASSERT_TRUE(w->game().state.matchRunning);
    EXPECT_EQ(blockedCells(w->game()), 5);
}

// Every option set by clicking is there again, in the settings and on the
// controls, in the window that runs next.
TEST_F(OptionPanels, EveryOptionSurvivesARestart) {
    storeMedia();  // the sound boxes take clicks
    struct Case {
        const char* name;
        bool one;
        const char* strength;  // "easyRadio", "normalRadio" or "hardRadio"
        int time;
        bool sound;
        bool music;
        int size;
        const char* style;
        bool varied;
        match::Settings expected;
    };
    const Case cases[] = {
        {"two players",
         false,
         "easyRadio",
         5,
         false,
         true,
         0,
         "mysticStyleRadio",
         true,
         {GameMode::TwoPlayers, 5, 10, false, true, true, false, TableStyle::Mystic}},
        {"against the computer",
         true,
         "normalRadio",
         2,
         true,
         false,
         2,
         "holedStyleRadio",
         false,
         {GameMode::Normal, 7, 3, true, false, false, false, TableStyle::Holed}},
        {"against the Hard computer",
         true,
         "hardRadio",
         1,
         false,
         false,
         2,
         "defaultStyleRadio",
         false,
         {GameMode::Hard, 7, 1, false, false, false, false, TableStyle::Default}},
        {"untimed on the Default table",
         false,
         "easyRadio",
         0,
         true,
         true,
         1,
         "defaultStyleRadio",
         false,
         {GameMode::TwoPlayers, 6, match::kNoTimeLimit, true, true, false, false,
          TableStyle::Default}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const auto w = makeWindow();
            w->show();
            click(*w, "optionsButton");
            control<QRadioButton>(*w, c.one ? "onePlayerRadio" : "twoPlayersRadio")->click();
            if (c.one) {
                control<QRadioButton>(*w, c.strength)->click();
            }
            control<QSlider>(*w, "timeBar")->setValue(c.time);
            tickBox(*w, "soundBox", c.sound);
            tickBox(*w, "musicBox", c.music);
            click(*w, "moreButton");
            control<QSlider>(*w, "tableSizeBar")->setValue(c.size);
            control<QRadioButton>(*w, c.style)->click();
            tickBox(*w, "variedColoursBox", c.varied);
            tickBox(*w, "animatedWindowsBox", false);  // so that quitting closes at once
            click(*w, "moreOptionsOkButton");
            click(*w, "optionsOkButton");
            w->quitGame();
            ASSERT_FALSE(w->isVisible());
        }
        const auto w = makeWindow();
        EXPECT_EQ(w->game().settings, c.expected);
        const int side = 80 * c.expected.tableSize + 1;
        EXPECT_EQ(control(*w, "boardArea")->size(), QSize(side, side));
        EXPECT_EQ(control<QCheckBox>(*w, "soundBox")->isChecked(), c.sound);
        EXPECT_EQ(control<QCheckBox>(*w, "musicBox")->isChecked(), c.music);
        EXPECT_EQ(control<QCheckBox>(*w, "variedColoursBox")->isChecked(), c.varied);
        EXPECT_FALSE(control<QCheckBox>(*w, "animatedWindowsBox")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(*w, c.style)->isChecked());
        click(*w, "optionsButton");
        EXPECT_TRUE(control<QRadioButton>(*w, "onePlayerRadio")->isChecked() == c.one);
        EXPECT_TRUE(control<QRadioButton>(*w, "twoPlayersRadio")->isChecked() == !c.one);
        if (c.one) {
            EXPECT_TRUE(control<QRadioButton>(*w, c.strength)->isChecked());
        }
        EXPECT_EQ(control<QSlider>(*w, "timeBar")->value(), c.time);
        click(*w, "moreButton");
        EXPECT_EQ(control<QSlider>(*w, "tableSizeBar")->value(), c.size);
    }
}

// While the options panel is open Start is disabled: a press on it starts
// nothing, and the pointer over it does not move it.
TEST_F(OptionPanels, StartTakesNoPressOrHoverWhileTheOptionsPanelIsOpen) {
    const auto w = makeWindow();
    click(*w, "optionsButton");
    ASSERT_TRUE(w->game().screen.optionsPanelOpen);
    QWidget* start = control(*w, "startButton");
    const QPoint rest = start->pos();
    hover(start);
    EXPECT_EQ(start->pos(), rest);
    click(start);
    EXPECT_FALSE(w->game().state.matchRunning);
    EXPECT_FALSE(control(*w, "abortButton")->isVisible());
    EXPECT_TRUE(w->game().screen.optionsPanelOpen);
}

}  // namespace

namespace {

// Each check box of the panels reaches its own setting or working copy, and
// no other.
TEST_F(OptionPanels, EveryBoxTicksItsOwnChoice) {
    storeMedia();
    const auto w = makeWindow();
    using Read = bool (*)(const match::Game&);
    const std::pair<const char*, Read> boxes[] = {
        {"soundBox", [](const match::Game& g) { return g.settings.sound; }},
        {"musicBox", [](const match::Game& g) { return g.settings.music; }},
        {"mediaSoundBox", [](const match::Game& g) { return g.panels.mediaSoundTicked; }},
        {"mediaMusicBox", [](const match::Game& g) { return g.panels.mediaMusicTicked; }},
        {"variedColoursBox", [](const match::Game& g) { return g.panels.variedColoursTicked; }},
        {"animatedWindowsBox", [](const match::Game& g) { return g.panels.animatedWindowsTicked; }},
        {"markedRedBox", [](const match::Game& g) { return g.panels.markedRedTicked; }},
    };
    for (const auto& [name, read] : boxes) {
        std::vector<bool> before;
        for (const auto& [other, readOther] : boxes) {
            before.push_back(readOther(w->game()));
        }
        // Toggled as a click does, whether or not its panel is open now.
        QCheckBox* box = control<QCheckBox>(*w, name);
        box->setChecked(!box->isChecked());
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            const bool changed = boxes[i].second(w->game()) != before[i];
            EXPECT_EQ(changed, boxes[i].first == name)
                << "clicked " << name << ", read " << boxes[i].first;
        }
        EXPECT_EQ(read(w->game()), control<QCheckBox>(*w, name)->isChecked()) << name;
    }
}

}  // namespace
