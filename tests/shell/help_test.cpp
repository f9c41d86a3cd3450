// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "match/game.h"
#include "match/help_motion.h"
#include "shell/dialogs/help_keys_page.h"
#include "shell/dialogs/help_screen.h"
#include "shell/widgets/picture.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using match::HelpMotion;
using match::helpTimerStep;

// A generator that always starts from the same seed, so that a twin made the
// same way draws the same numbers.
match::Random fixedRandom() {
    return match::Random([] { return std::uint32_t{20240611}; });
}

// One way of running the slide and the events it takes. Animated, the screen covers the 660 from
// 800 to 140 at 30 an event, which makes 22 each way. Not animated, it stands at 140 as soon as it
// is opened, hence 0, and still needs one event to close.
struct SlideCase {
    bool animated;
    int eventsIn;   // timer events until the screen stands at 140
    int eventsOut;  // timer events from "Ok" until it has closed
};

// GoogleTest finds this function through the parameter's namespace and prints its text for a
// failing case instead of the raw bytes.
void PrintTo(const SlideCase& c, std::ostream* os) {
    *os << (c.animated ? "animated" : "not animated");
}

class HelpSlide : public testing::TestWithParam<SlideCase> {};

TEST_P(HelpSlide, ComesInFromTheRightAndLeavesTheSameWay) {
    const SlideCase c = GetParam();
    match::Random random = fixedRandom();
    HelpMotion m;
    helpTimerStep(m, c.animated, random);
    EXPECT_EQ(m.left, 800) << "a hidden screen does not move";

    // Without animation this alone puts the screen at 140, and the loop below runs zero times.
    match::openHelp(m, c.animated);
    for (int event = 1; event <= c.eventsIn; ++event) {
        helpTimerStep(m, c.animated, random);
        // The first event gives 770 and the 22nd 800 - 660 = 140; the lower bound of 140 is where
        // the screen has to stop.
        EXPECT_EQ(m.left, std::max(800 - 30 * event, 140)) << "in, event " << event;
    }
    EXPECT_EQ(m.left, 140);
    helpTimerStep(m, c.animated, random);
    EXPECT_EQ(m.left, 140) << "stays in place";

    m.helpClosing = true;
    for (int event = 1; event <= c.eventsOut; ++event) {
        const bool closed = helpTimerStep(m, c.animated, random).closed;
        // closed has to be true at the last event and at no earlier one, so a caller can act on it
        // once.
        EXPECT_EQ(closed, event == c.eventsOut) << "out, event " << event;
    }
    // The place just off the stage is restored without animation too, so the next opening starts
    // from the same state.
    EXPECT_EQ(m.left, 800);
    EXPECT_FALSE(m.shown);
    EXPECT_FALSE(m.helpClosing);
}

INSTANTIATE_TEST_SUITE_P(AnimatedOrNot, HelpSlide,
                         testing::Values(SlideCase{true, 22, 22}, SlideCase{false, 0, 1}));

TEST(HelpColours, TheTitleSwingsOver105To225InAGreyOf75To140) {
    match::Random random = fixedRandom();
    // Never opened: the title moves and the colours change even while the screen is hidden.
    HelpMotion m;
    std::vector<int> lefts;
    std::vector<int> greys;
    // The first step goes from 160 to 155. At 5 an event, the 120 from 105 to 225 and back take 48
    // events, so 200 events reach both ends several times.
    for (int event = 0; event < 200; ++event) {
        // The shade belongs to the place the title had before this step, while titleLeft below is
        // read after it. The shades checked fit 75 plus the distance from 170: 160 gives 85 and
        // 105 gives 140.
        const render::Rgb grey = helpTimerStep(m, true, random).title;
        ASSERT_TRUE(grey.r == grey.g && grey.g == grey.b) << "event " << event;
        greys.push_back(grey.r);
        lefts.push_back(m.titleLeft);
    }
    EXPECT_EQ(lefts.front(), 155) << "it sets off to the left";
    EXPECT_EQ(*std::min_element(lefts.begin(), lefts.end()), 105);
    EXPECT_EQ(*std::max_element(lefts.begin(), lefts.end()), 225);
    EXPECT_EQ(*std::min_element(greys.begin(), greys.end()), 75) << "darkest at 170";
    EXPECT_EQ(*std::max_element(greys.begin(), greys.end()), 140) << "lightest at 105";
    EXPECT_EQ(greys.front(), 85) << "the shade of 160, where it stood";
}

TEST(HelpColours, EachHeadingDrawsBlueThenGreenThenRedFrom90To189) {
    match::Random random = fixedRandom();
    // The twin can follow only while helpTimerStep draws nothing but these heading colours. One
    // further draw in there would shift the sequence and fail the comparison.
    match::Random twin = fixedRandom();
    HelpMotion m;
    int lowest = 255;
    int highest = 0;
    for (int event = 0; event < 300; ++event) {
        for (const render::Rgb colour : helpTimerStep(m, true, random).headings) {
            // A draw of 0 to 99 gives 90 to 189. The draws are separate statements because blue
            // comes first, while Rgb takes red first.
            const int blue = 90 + twin(100);
            const int green = 90 + twin(100);
            const int red = 90 + twin(100);
            ASSERT_EQ(colour,
                      (render::Rgb{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)}))
                << "event " << event;
            lowest = std::min({lowest, int{colour.r}, int{colour.g}, int{colour.b}});
            highest = std::max({highest, int{colour.r}, int{colour.g}, int{colour.b}});
        }
    }
    // Both ends are expected exactly. That is no matter of luck, as the fixed seed repeats the
    // same draws in each run.
    EXPECT_EQ(lowest, 90);
    EXPECT_EQ(highest, 189);
}

// A main window on a 5 x 5 table for two players, with animated windows or
// without, and its help screen, whose mail link only records.
class HelpScreen : public testing_support::ProgramFolder {
protected:
    void openWindow(bool animated) {
        // The two settings lines differ in the seventh digit alone, which switches the animated
        // windows.
        storeSettings(animated ? "10010010\r\n" : "10010000\r\n");  // sound on
        storeMedia();
        window = makeWindow();
        window->show();
        help().openMail = [this](const QUrl& url) { mailed.push_back(url); };
    }

    shell::HelpScreen& help() { return window->helpScreen(); }
    match::Game& game() { return window->game(); }
    // Where a point of the stage is in the main window, which the help
    // screen is shown in.
    QPoint stageAt(int left, int top) {
        // Mapped anew at each call, so the expected position follows a stage that the test has
        // moved.
        return control(*window, "stage")->mapTo(window.get(), QPoint(left, top));
    }

    // Steps the screen directly instead of waiting for its timer, so a test can state its position
    // after an exact number of events.
    void events(int count) {
        for (int event = 0; event < count; ++event) {
            help().onTimerStep();
        }
    }

    // sendEvent delivers straight to the given widget, whatever lies over it. A click is therefore
    // stopped by the widget being disabled, not by the help screen covering it. As in real events,
    // the released button is no longer among the buttons held.
    static void click(QWidget* target, QPoint at = {5, 5}) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
    }

    std::unique_ptr<shell::MainWindow> window;
    std::vector<QUrl> mailed;
};

TEST_F(HelpScreen, ItHoldsTheMainWindowDisabledUntilOkHasSlidItOut) {
    openWindow(true);
    window->onStartClicked();
    // On a screen larger than the layout the stage stands centred in the
    // window, and the help screen keeps its place on the stage.
    control(*window, "stage")->move(40, 20);
    // Clears what the start of the game played, so that only the sound of the help button is left
    // to compare.
    played.clear();
    click(control(*window, "helpButton"));
    EXPECT_EQ(played, QStringList({QStringLiteral("1.wav: play")}));
    EXPECT_TRUE(help().isVisible());
    EXPECT_EQ(game().helpMotion.left, 800) << "just off the stage";
    EXPECT_FALSE(game().screen.stageEnabled);
    EXPECT_FALSE(control(*window, "stage")->isEnabled());

    // Two events give 800 - 60 = 740; the twenty after them complete the 22 of the way in.
    events(2);
    EXPECT_EQ(help().pos(), stageAt(740, 59));
    events(20);
    EXPECT_EQ(help().pos(), stageAt(140, 59));
    click(control(*window, "boardArea"), {40, 40});  // green's corner ball
    EXPECT_EQ(game().state.turnPhase, match::TurnPhase::GreenToPick)
        << "no click reaches the board";

    click(help().okButton);
    events(10);
    // The second "Ok" must not start the way out again or turn it round: 10, 11 and 1 events still
    // add up to 22, and after 21 the screen is visible at 770.
    click(help().okButton);  // a second "Ok" on the way out
    events(11);
    EXPECT_TRUE(help().isVisible());
    EXPECT_FALSE(control(*window, "stage")->isEnabled());
    events(1);
    EXPECT_FALSE(help().isVisible());
    EXPECT_EQ(game().helpMotion.left, 800);
    EXPECT_TRUE(game().screen.stageEnabled);
    EXPECT_TRUE(control(*window, "stage")->isEnabled());
    // The same click as before now picks the ball, which shows that the disabled stage was what
    // held it back.
    click(control(*window, "boardArea"), {40, 40});
    EXPECT_EQ(game().state.turnPhase, match::TurnPhase::GreenPicked);
}

TEST_F(HelpScreen, EnterOnTheWayInTurnsItBackAndOtherKeysDoNothing) {
    openWindow(true);
    window->onHelpClicked();
    events(5);
    ASSERT_EQ(game().helpMotion.left, 650);
    type(help(), Qt::Key_Escape);
    type(help(), Qt::Key_Space, QStringLiteral(" "));
    events(1);
    EXPECT_EQ(game().helpMotion.left, 620) << "still coming in";
    EXPECT_FALSE(window->closing());

    type(help(), Qt::Key_Return, QStringLiteral("\r"));
    // The way back starts where the screen is: 620 + 5 * 30 = 770, and a sixth event reaches 800
    // and closes it, instead of the full 22.
    events(5);
    EXPECT_EQ(game().helpMotion.left, 770);
    EXPECT_TRUE(help().isVisible());
    events(1);
    EXPECT_FALSE(help().isVisible());
    EXPECT_TRUE(control(*window, "stage")->isEnabled());
}

// The page of keys: the right arrow or "Keys" turns to it, the left arrow
// or "Back" turns back, and every opening starts on the first page.
TEST_F(HelpScreen, TheArrowsAndTheButtonsTurnToThePageOfKeysAndBack) {
    openWindow(false);
    window->onHelpClicked();
    // Checks that just one of the two pages and one of the two buttons is showing, then tells
    // which page. isVisible is false for children of a hidden window, so this may be called only
    // while the help screen is open.
    const auto onKeysPage = [this] {
        EXPECT_EQ(help().firstPage->isHidden(), help().keysPage->isVisible());
        EXPECT_EQ(help().keysButton->isHidden(), help().backButton->isVisible());
        return help().keysPage->isVisible();
    };
    EXPECT_FALSE(onKeysPage());
    type(*window, Qt::Key_Right);
    EXPECT_TRUE(onKeysPage()) << "the key reaches the help screen";
    EXPECT_TRUE(help().findChild<QLabel*>(QStringLiteral("keyKeys1"))->isVisible());
    type(help(), Qt::Key_Left);
    EXPECT_FALSE(onKeysPage());
    click(help().keysButton);
    EXPECT_TRUE(onKeysPage());
    click(help().backButton);
    EXPECT_FALSE(onKeysPage());

    click(help().keysButton);
    type(help(), Qt::Key_Return, QStringLiteral("\r"));
    events(1);
    ASSERT_FALSE(help().isVisible());
    window->onHelpClicked();
    EXPECT_FALSE(onKeysPage()) << "a new opening starts on the first page";
}

TEST_F(HelpScreen, WithoutAnimatedWindowsItStandsInPlaceAndGoesAtTheFirstEvent) {
    openWindow(false);
    window->onHelpClicked();
    // No timer event has run yet: opening alone has put the screen in its final place.
    EXPECT_EQ(help().pos(), stageAt(140, 59));
    // Key_Enter is the key on the number pad; the other tests close the screen with Key_Return.
    type(help(), Qt::Key_Enter, QStringLiteral("\r"));
    events(1);
    EXPECT_FALSE(help().isVisible());
    EXPECT_TRUE(control(*window, "stage")->isEnabled());
}

TEST_F(HelpScreen, KeysTypedAtTheMainWindowAreItsAndEscDoesNotQuit) {
    openWindow(false);
    window->onHelpClicked();
    type(*window, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(window->isVisible() && !window->closing());
    type(*window, Qt::Key_Return, QStringLiteral("\r"));
    events(1);
    EXPECT_FALSE(help().isVisible());
    EXPECT_TRUE(control(*window, "stage")->isEnabled());
}

TEST_F(HelpScreen, AnOpenOptionsPanelStaysOpenBehindIt) {
    openWindow(false);
    window->onFrameTick();  // the panel leaves its laid-out place
    click(control(*window, "optionsButton"));
    ASSERT_TRUE(game().screen.optionsPanelOpen);
    window->onHelpClicked();
    // Frame ticks go on behind the help screen, and the panel must end at 618 instead of closing
    // because its stage is disabled.
    for (int tick = 0; tick < 30; ++tick) {
        window->onFrameTick();
    }
    EXPECT_TRUE(game().screen.optionsPanelOpen);
    EXPECT_EQ(control(*window, "optionsPanel")->x(), 618);
    help().requestClose();
    events(1);
    // One more tick after the help screen has gone, so that the panel is judged as the next frame
    // leaves it.
    window->onFrameTick();
    EXPECT_TRUE(game().screen.optionsPanelOpen);
    EXPECT_TRUE(control(*window, "optionsPanel")->isEnabled());
}

TEST_F(HelpScreen, TheAddressGoesToTheMailProgramAndTheScreenStays) {
    openWindow(false);
    window->onHelpClicked();
    click(help().contactLabel);
    // ASSERT, because front() on an empty vector is undefined.
    ASSERT_EQ(mailed.size(), 1U);
    EXPECT_EQ(mailed.front(), QUrl(QStringLiteral("mailto:quellinor@example.org")));
    events(1);
    EXPECT_TRUE(help().isVisible());
    EXPECT_FALSE(control(*window, "stage")->isEnabled());
}

TEST_F(HelpScreen, EveryLineFitsOnTheScreenBesideItsNeighbours) {
    openWindow(false);
    const QList<QLabel*> labels = help().findChildren<QLabel*>();
    // The two counts make sure that labels were found at all, since the loop below would pass on
    // an empty list.
    ASSERT_EQ(help().firstPage->findChildren<QLabel*>().size(), 24);
    ASSERT_GT(labels.size(), 50) << "the page of keys, with its lines";
    for (const QLabel* label : labels) {
        // right() is the last column a label covers, left + width - 1, counted from the edge of
        // its parent.
        EXPECT_LE(label->geometry().right(), 553) << label->objectName().toStdString();
    }
    const auto rightEdge = [this](const char* name) {
        return control(help(), name)->geometry().right();
    };
    EXPECT_LT(rightEdge("aboutLine2"), 155) << "\"please drop me a line:\" ends before the address";
    EXPECT_LT(rightEdge("contactLabel"), 324) << "the address ends before \"(To write: ...\"";
    EXPECT_LT(rightEdge("rulesLine8"), 398) << "the line ends before the smiley";
}

// Runs the event loop, and so the help screen's own timer, until done says
// so or for at most the given time.
template <typename Done>
void runEvents(int milliseconds, Done done) {
    // Returns nothing, not even whether the time ran out, so callers check their condition again
    // afterwards. done is asked first, and if it already holds, no event is processed.
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

TEST_F(HelpScreen, ItsTimerRunsOnlyWhileItShows) {
    openWindow(true);
    const auto titleLeft = [this] { return help().titleLabel->x(); };
    const int startedAt = titleLeft();
    // A condition that never holds makes this a plain wait of half a second, long enough for a
    // running timer to show itself.
    runEvents(500, [] { return false; });
    EXPECT_EQ(titleLeft(), startedAt) << "hidden, nothing moves";

    window->onHelpClicked();
    // Ends as soon as the title has moved; the five seconds are an upper limit for a slow machine.
    runEvents(5000, [&] { return titleLeft() != startedAt; });
    EXPECT_NE(titleLeft(), startedAt) << "shown, the title swings";

    help().requestClose();
    runEvents(5000, [this] { return !help().isVisible(); });
    ASSERT_FALSE(help().isVisible());
    // Read after closing, as the title stays where the swing left it and need not be back at
    // startedAt.
    const int closedAt = titleLeft();
    runEvents(500, [] { return false; });
    EXPECT_EQ(titleLeft(), closedAt) << "closed, the timer rests";
}

}  // namespace
