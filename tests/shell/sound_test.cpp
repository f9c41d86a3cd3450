// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What reaches the voices in the real window: each occasion asks for its
// sound file, and nothing plays with sound off or a media file missing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <functional>

#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/sound/sound_board.h"
#include "shell/window/main_window.h"
#include "tests/support/shell_window.h"

namespace {

using match::Cell;

class Sound : public testing_support::ProgramFolder {
public:  // the cases' occasions below reach in
    using ProgramFolder::played;

    // A window on a folder with every media file, the given settings and a
    // match started; the log then starts empty.
    void startMatch(const QByteArray& settings) {
        storeMedia();
        storeSettings(settings);
        window = makeWindow();
        window->show();
        window->onStartClicked();
        played.clear();
    }

    match::Game& game() { return window->game(); }

    static void activate(QWidget* dialog) {
        QApplication::setActiveWindow(dialog);
        QCoreApplication::processEvents();
    }

    // Fills the table with the given numbers of green and red balls, lets the
    // tick end the match and brings the game-over dialog to the front.
    void endMatch(int green, int red) {
        const int n = game().settings.tableSize;
        int placed = 0;
        for (int x = 1; x <= n; ++x) {
            for (int y = 1; y <= n; ++y, ++placed) {
                game().board.set(x, y,
                                 placed < green         ? Cell::Green
                                 : placed < green + red ? Cell::Red
                                                        : Cell::Empty);
            }
        }
        game().state.timeOut = true;
        window->onFrameTick();
        activate(&window->gameOverDialog());
    }

    std::unique_ptr<shell::MainWindow> window;
};

QString call(const char* voice, const char* what) {
    return QLatin1String(voice) + QStringLiteral(": ") + QLatin1String(what);
}

// An effect played after the click of Start: it cuts the click off.
QStringList afterTheClick(const char* file) {
    if (QLatin1String(file) == QLatin1String("1.wav")) {
        return {call(file, "play")};
    }
    return {call("1.wav", "stop"), call(file, "play")};
}

// Each activation of a dialog plays its sound again, and the platform may
// activate a dialog more than once as it appears: what counts is which
// sounds were asked for.
QStringList distinct(QStringList calls) {
    calls.removeDuplicates();
    return calls;
}

TEST_F(Sound, StartPlaysTheClickAndWithMusicOnTheMatchMusicFromItsBeginning) {
    startMatch("10011000\r\n");  // two players, 5 x 5, sound and music on
    window->onStartClicked();
    const QStringList music{QStringLiteral("music.mp3: open music.mp3"),
                            QStringLiteral("music.mp3: play")};
    EXPECT_EQ(played, QStringList{call("1.wav", "play")} + music);
}

TEST_F(Sound, EachOccasionAsksForItsOwnFile) {
    struct Case {
        const char* what;
        const char* settings;
        std::function<void(Sound&)> occasion;
        QStringList expected;
    };
    const Case cases[] = {
        {"a stopped colour", "10010000",
         [](Sound& t) {
             // Green walled in by red on (1, 1): no empty cell within two steps.
             for (int x = 1; x <= 5; ++x) {
                 for (int y = 1; y <= 5; ++y) {
                     t.game().board.set(x, y, x <= 3 && y <= 3 ? Cell::Red : Cell::Empty);
                 }
             }
             t.game().board.set(1, 1, Cell::Green);
             t.window->onFrameTick();
         },
         afterTheClick("111.wav")},
        {"the pause", "10010000",
         [](Sound& t) {
             t.window->onAbortClicked();
             activate(&t.window->pauseDialog());
         },
         afterTheClick("3.wav")},
        {"a two-player winner", "10010000", [](Sound& t) { t.endMatch(13, 12); },
         afterTheClick("4.wav")},
        {"a two-player draw", "10010000", [](Sound& t) { t.endMatch(12, 12); },
         afterTheClick("111.wav")},
        {"a draw against the computer", "22010000", [](Sound& t) { t.endMatch(20, 20); },
         afterTheClick("111.wav")},
        {"a win against the computer", "22010000", [](Sound& t) { t.endMatch(25, 24); }, {}},
        {"a loss against the computer", "22010000", [](Sound& t) { t.endMatch(24, 25); }, {}},
        {"abandoning",
         "10010000",
         [](Sound& t) {
             t.window->onAbortClicked();
             activate(&t.window->pauseDialog());
             t.played.clear();  // the pause sound
             type(t.window->pauseDialog(), Qt::Key_Return);
         },
         {call("3.wav", "stop"), call("1.wav", "play")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startMatch(c.settings);
        c.occasion(*this);
        EXPECT_EQ(distinct(played), c.expected);
        window.reset();
    }
}

TEST_F(Sound, NothingPlaysWithSoundOffOrAMediaFileMissing) {
    startMatch("10001000\r\n");  // sound off, music on
    window->onAbortClicked();
    activate(&window->pauseDialog());
    type(window->pauseDialog(), Qt::Key_Return);
    window->onStartClicked();
    EXPECT_EQ(played, (QStringList{QStringLiteral("music.mp3: stop"),
                                   QStringLiteral("music.mp3: open music.mp3"),
                                   QStringLiteral("music.mp3: play")}))
        << "only the music, which is on";

    QFile::remove(appDir() + QStringLiteral("Data/music.mp3"));
    storeSettings("10011000\r\n");
    played.clear();
    window = makeWindow();
    window->onStartClicked();
    window->onAbortClicked();
    activate(&window->pauseDialog());
    type(window->pauseDialog(), Qt::Key_Return);
    EXPECT_TRUE(played.isEmpty()) << played.join(QLatin1Char(',')).toStdString();
}

TEST_F(Sound, AnotherEffectCutsTheOnePlayingOffAndTheSameOneIsPlayedAgain) {
    startMatch("10010000\r\n");  // sound on, music off; the click of Start
    window->onAbortClicked();
    activate(&window->pauseDialog());
    type(window->pauseDialog(), Qt::Key_Return);  // abandon: the click
    window->onStartClicked();                     // the click once more
    EXPECT_EQ(distinct(played), (QStringList{call("1.wav", "stop"), call("3.wav", "play"),
                                             call("3.wav", "stop"), call("1.wav", "play")}));
    EXPECT_EQ(played.count(call("1.wav", "play")), 2);
    EXPECT_EQ(played.count(call("1.wav", "stop")), 1) << "the effect starts itself again";
}

TEST_F(Sound, EffectsAreLoadedOnceAtStartUpAndOnlyWithEveryMediaFile) {
    storeMedia();
    window = makeWindow();
    window->onStartClicked();
    EXPECT_EQ(effectsMade, (QStringList{"1.wav", "3.wav", "4.wav", "111.wav"}));

    effectsMade.clear();
    QFile::remove(appDir() + QStringLiteral("Data/options.mp3"));
    window = makeWindow();
    EXPECT_TRUE(effectsMade.isEmpty());
}

TEST_F(Sound, AnEffectWhoseFileHasGonePlaysNothing) {
    startMatch("10010000\r\n");
    QFile::remove(appDir() + QStringLiteral("Data/3.wav"));
    window->onAbortClicked();
    activate(&window->pauseDialog());
    type(window->pauseDialog(), Qt::Key_Return);
    EXPECT_EQ(played, QStringList{call("1.wav", "play")}) << "only the abandoning click";
}

TEST_F(Sound, QuittingStopsTheMusicThenReleasesEveryVoice) {
    startMatch("10011000\r\n");
    window->quitGame();
    EXPECT_EQ(played, (QStringList{call("music.mp3", "stop"), call("music.mp3", "release"),
                                   call("options.mp3", "release"), call("1.wav", "release"),
                                   call("3.wav", "release"), call("4.wav", "release"),
                                   call("111.wav", "release")}));
}

TEST_F(Sound, AfterQuittingNothingReachesAVoice) {
    startMatch("10011000\r\n");
    window->quitGame();
    played.clear();
    window->onAbortClicked();
    activate(&window->pauseDialog());
    type(window->pauseDialog(), Qt::Key_Return);
    window->onStartClicked();
    musicVoices.at(QStringLiteral("music.mp3"))->finish();
    EXPECT_TRUE(played.isEmpty()) << played.join(QLatin1Char(',')).toStdString();
}

// The first sound of a run is heard as soon as any other: what it needs is
// made ready once the first frame is on the screen, without playing.
TEST_F(Sound, OnceTheFirstFrameIsDrawnWhatIsOnIsMadeReady) {
    storeMedia();
    storeSettings("10011000\r\n");  // sound and music on
    window = makeWindow();
    EXPECT_TRUE(prepared.isEmpty()) << "not before the window shows";
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (prepared.isEmpty() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(prepared,
              (QStringList{"1.wav", "3.wav", "4.wav", "111.wav", "music.mp3", "options.mp3"}));
    EXPECT_TRUE(played.isEmpty()) << played.join(QLatin1Char(',')).toStdString();
}

TEST_F(Sound, OnlyWhatIsOnIsMadeReady) {
    storeMedia();
    storeSettings("10010000\r\n");  // sound on, music off
    window = makeWindow();
    window->prepareSound();
    EXPECT_EQ(prepared, (QStringList{"1.wav", "3.wav", "4.wav", "111.wav"}));

    prepared.clear();
    storeSettings("10000000\r\n");  // both off
    window = makeWindow();
    window->prepareSound();
    EXPECT_TRUE(prepared.isEmpty());

    QFile::remove(appDir() + QStringLiteral("Data/options.mp3"));
    storeSettings("10011000\r\n");
    window = makeWindow();
    window->prepareSound();
    EXPECT_TRUE(prepared.isEmpty()) << "a media file missing: sound stays off";
}

TEST_F(Sound, AnEffectAskedForBeforeTheEffectsAreReadStillPlays) {
    storeMedia();
    shell::SoundBoard board(appDir(), recordingVoices());
    board.playEffect(match::Effect::Click);
    EXPECT_EQ(played, QStringList{call("1.wav", "play")});
}

TEST_F(Sound, TheMatchMusicStartsAgainAtItsEnd) {
    startMatch("10011000\r\n");
    musicVoices.at(QStringLiteral("music.mp3"))->finish();
    EXPECT_EQ(played, QStringList{QStringLiteral("music.mp3: play")});
}

}  // namespace
