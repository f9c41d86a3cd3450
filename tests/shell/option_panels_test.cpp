// The option panels in the real window, driven by clicks on their controls.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>

#include "shell/FAAlias.h"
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

    static void ticks(shell::FAAlias& w, int count) {
        for (int tick = 0; tick < count; ++tick) {
            w.Timer1Timer();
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
        ASSERT_EQ(control(*w, "Panel1")->x(), 800);

        click(*w, "Ioptions");
        EXPECT_TRUE(w->game().screen.optionsPanelOpen);
        EXPECT_TRUE(control(*w, "Panel1")->isEnabled());
        EXPECT_FALSE(control(*w, "Ioptions")->isEnabled());
        EXPECT_FALSE(control(*w, "istart")->isEnabled());
        ticks(*w, c.ticks - 1);
        EXPECT_GT(control(*w, "Panel1")->x(), 618);
        ticks(*w, 1);
        EXPECT_EQ(control(*w, "Panel1")->x(), 618);
        EXPECT_EQ(control(*w, "istart")->x(), 801);
        ticks(*w, 5);
        EXPECT_EQ(control(*w, "Panel1")->x(), 618) << "and stays";
    }
}

// Two players on the 5 x 5 Holed table: the board area shrinks with the
// more-options panel's OK, and the next match has a hole in each of the five
// rows.
TEST_F(OptionPanels, TwoPlayersOnAFiveByFiveHoledTable) {
    storeSettings("22010000\r\n");  // against the computer, 7 x 7, no animation
    const auto w = makeWindow();
    click(*w, "Ioptions");
    ticks(*w, 1);
    control<QRadioButton>(*w, "r3")->click();
    click(*w, "Imore");
    ASSERT_FALSE(control(*w, "Panel12")->isHidden());
    ASSERT_FALSE(control(*w, "Tablesize")->isHidden());
    control<QSlider>(*w, "Cmode")->setValue(0);
    control<QRadioButton>(*w, "rHoled")->click();
    click(*w, "Image9");
    EXPECT_TRUE(control(*w, "Panel12")->isHidden());
    EXPECT_EQ(control(*w, "Box")->size(), QSize(401, 401)) << "at once";

    click(*w, "IOk");
    EXPECT_EQ(control(*w, "Box")->size(), QSize(401, 401));
    const match::Settings& s = w->game().settings;
    EXPECT_EQ(s.gameMode, GameMode::TwoPlayers);
    EXPECT_EQ(s.tableSize, 5);
    EXPECT_EQ(s.tableStyle, TableStyle::Holed);
    EXPECT_FALSE(control(*w, "IHoled")->isHidden());

    ticks(*w, 1);
    click(*w, "istart");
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
        const char* strength;  // "r4", "r5" or "r6"
        int time;
        bool sound;
        bool music;
        int size;
        const char* style;
        bool random;
        match::Settings expected;
    };
    const Case cases[] = {
        {"two players",
         false,
         "r4",
         5,
         false,
         true,
         0,
         "rMystic",
         true,
         {GameMode::TwoPlayers, 5, 10, false, true, true, false, TableStyle::Mystic}},
        {"against the computer",
         true,
         "r5",
         2,
         true,
         false,
         2,
         "rHoled",
         false,
         {GameMode::Normal, 7, 3, true, false, false, false, TableStyle::Holed}},
        {"against the Hard computer",
         true,
         "r6",
         1,
         false,
         false,
         2,
         "rdefault",
         false,
         {GameMode::Hard, 7, 1, false, false, false, false, TableStyle::Default}},
        {"untimed on the Default table",
         false,
         "r4",
         0,
         true,
         true,
         1,
         "rdefault",
         false,
         {GameMode::TwoPlayers, 6, match::kNoTimeLimit, true, true, false, false,
          TableStyle::Default}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const auto w = makeWindow();
            w->show();
            click(*w, "Ioptions");
            control<QRadioButton>(*w, c.one ? "r2" : "r3")->click();
            if (c.one) {
                control<QRadioButton>(*w, c.strength)->click();
            }
            control<QSlider>(*w, "Ttime")->setValue(c.time);
            tickBox(*w, "sound", c.sound);
            tickBox(*w, "music", c.music);
            click(*w, "Imore");
            control<QSlider>(*w, "Cmode")->setValue(c.size);
            control<QRadioButton>(*w, c.style)->click();
            tickBox(*w, "Crandom", c.random);
            tickBox(*w, "Canimated", false);  // so that quitting closes at once
            click(*w, "Image9");
            click(*w, "IOk");
            w->QuitGame();
            ASSERT_FALSE(w->isVisible());
        }
        const auto w = makeWindow();
        EXPECT_EQ(w->game().settings, c.expected);
        const int side = 80 * c.expected.tableSize + 1;
        EXPECT_EQ(control(*w, "Box")->size(), QSize(side, side));
        EXPECT_EQ(control<QCheckBox>(*w, "sound")->isChecked(), c.sound);
        EXPECT_EQ(control<QCheckBox>(*w, "music")->isChecked(), c.music);
        EXPECT_EQ(control<QCheckBox>(*w, "Crandom")->isChecked(), c.random);
        EXPECT_FALSE(control<QCheckBox>(*w, "Canimated")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(*w, c.style)->isChecked());
        click(*w, "Ioptions");
        EXPECT_TRUE(control<QRadioButton>(*w, "r2")->isChecked() == c.one);
        EXPECT_TRUE(control<QRadioButton>(*w, "r3")->isChecked() == !c.one);
        if (c.one) {
            EXPECT_TRUE(control<QRadioButton>(*w, c.strength)->isChecked());
        }
        EXPECT_EQ(control<QSlider>(*w, "Ttime")->value(), c.time);
        click(*w, "Imore");
        EXPECT_EQ(control<QSlider>(*w, "Cmode")->value(), c.size);
    }
}

// While the options panel is open Start is disabled: a press on it starts
// nothing, and the pointer over it does not move it.
TEST_F(OptionPanels, StartTakesNoPressOrHoverWhileTheOptionsPanelIsOpen) {
    const auto w = makeWindow();
    click(*w, "Ioptions");
    ASSERT_TRUE(w->game().screen.optionsPanelOpen);
    QWidget* start = control(*w, "istart");
    const QPoint rest = start->pos();
    hover(start);
    EXPECT_EQ(start->pos(), rest);
    click(start);
    EXPECT_FALSE(w->game().state.matchRunning);
    EXPECT_FALSE(control(*w, "IAbort")->isVisible());
    EXPECT_TRUE(w->game().screen.optionsPanelOpen);
}

}  // namespace
