// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window room: composes the game's window from the rooms below and runs every verb the player
// asks for.

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <thread>

#include "match/game.h"
#include "shell/desktop/window_layout.h"
#include "shell/dialogs/overlays.h"
#include "shell/input/key_routing.h"
#include "shell/input/keyboard_play.h"
#include "shell/input/stage_focus.h"
#include "shell/input/tab_order.h"
#include "shell/network/network_play.h"
#include "shell/sound/game_voices.h"
#include "shell/sound/sound_board.h"
#include "shell/stage/hover.h"
#include "shell/stage/main_stage.h"
#include "shell/widgets/verb_runner.h"
#include "shell/window/match_memory.h"
#include "shell/window/match_review.h"
#include "shell/window/option_controls.h"
#include "shell/window/screen_display.h"

namespace shell {

class GameOverDialog;
class HelpScreen;
class PauseDialog;

// The main window: borderless, black, always on top and as large as the
// screen, with the 800 x 600 stage centred in it; or, at the player's choice,
// an ordinary window with the stage scaled to it. It composes the game with
// its outlets (the display, the sound board), the option controls, the hover
// effect, the layout of the window, the dialogs and the help screen (shown
// inside it, over the stage) and the routing of the keys, and turns the
// stage's clicks into the rules' verbs. After every verb the controls are
// brought up to the screen state.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Runs the whole start-up; appDir is the program's folder with a trailing
    // separator. Tests give voices that record instead of playing, and an
    // analyst of the reviews that answers at once.
    explicit MainWindow(const QString& appDir, const VoiceFactory& makeVoices = gameVoices(),
                        AnalystFactory makeAnalyst = threadedAnalyst(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window over the whole screen, then, on the event loop's first
    // turn, finishes the start-up (finishStartUp).
    void showFullScreenLayout();
    // The same in an ordinary window (--window).
    void showWindowLayout();

    // F11: full screen to an ordinary window and back.
    void toggleWindowMode() { m_layout.toggle(); }

    // The start-up's last step, which the first screen does not need:
    // reading the sound effects.
    void finishStartUp();

    // Once the first frame is on the screen: what the first sound needs
    // (the audio backend, the sound server's client, the streams) is made
    // ready, so that the first click is heard as soon as any other.
    void prepareSound();

    // The frame tick, run every 44 ms by m_frameTimer while it has work (the
    // rules say when: match::frameTickNeed); a verb that changes what it
    // reads wakes it again. While only the clock runs, the timer sleeps until
    // the shown clock changes, and the tick it wakes for first takes the
    // clock's steps in between.
    void onFrameTick();

    // Esc or the quit cross: save the settings and close, at once or after
    // shrinking the window away.
    void quitGame();

    // Start: a new match on the empty table.
    void onStartClicked();
    // Abort: pause the match and ask whether to give it up.
    void onAbortClicked() { m_overlays.askToAbandon(); }
    // Help: the help screen slides in over the disabled stage.
    void onHelpClicked() { m_overlays.openHelp(); }

    // --review: the review of a record read from a file, over the start
    // screen; false when it may not open (a kept match came back paused).
    bool reviewRecord(const match::MatchRecord& record) { return m_review.open(record); }

    // --host and --join: the network match, hosted or joined; false when a
    // match kept at the last quit is on the table (it is not given up for
    // one with a friend) or the port cannot be listened on.
    bool hostMatch(quint16 port);
    bool joinMatch(const QString& address, quint16 port, const std::string& code);
    NetworkPlay& network() { return m_network; }

    // Runs one of the rules' verbs and brings the controls up to date.
    void run(const GameVerb& verb);

    // Where a point of the 800 x 600 stage shows on the screen.
    QPoint stageToGlobal(QPoint stagePoint) const { return m_layout.stageToGlobal(stagePoint); }

    // For tests.
    match::Game& game() { return m_game; }
    bool closing() const { return m_layout.mode().shrinking(); }
    bool frameTickRunning() const { return m_frameTimer.isActive(); }
    PauseDialog& pauseDialog() { return m_overlays.pauseDialog(); }
    GameOverDialog& gameOverDialog() { return m_overlays.gameOverDialog(); }
    HelpScreen& helpScreen() { return m_overlays.helpScreen(); }
    MatchReview& matchReview() { return m_review; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void connectEvents();
    // What waits until the first frame is on the screen: the sound's
    // preparation and the window icon, which only task bars show.
    void afterFirstFrame();
    void showScreen();
    void wakeFrameTick();
    // The first frame's pictures, rendered on m_artAhead.
    void startRenderingArtAhead();
    // The clock's steps of the ticks slept through so far, whole ticks only.
    void catchUpClock(int ticks);
    void storeForQuit();

    QString m_appDir;
    bool m_stored = false;   // the quit has stored the settings
    bool m_painted = false;  // the first frame has been drawn

    // Members are built in this order: the game keeps references to its
    // outlets, which are built after it but used only once start-up runs.
    SoundBoard m_sound;
    match::Game m_game;
    MainStage m_stage;
    // Its view, on a window smaller than the stage, then owns the stage's
    // widgets, so it goes after all that use them.
    WindowLayout m_layout;
    ScreenDisplay m_display;
    OptionControls m_options;
    Hover m_hover;
    StageFocus m_stageFocus;
    KeyboardPlay m_keyboardPlay;
    TabOrder m_tabOrder;
    QTimer m_frameTimer;
    std::thread m_artAhead;
    QElapsedTimer m_sinceTick;  // since the last frame tick
    int m_clockStepsDue = 0;    // the ticks the timer sleeps through, for the clock
    // They refer to the game and go first.
    Overlays m_overlays;
    KeyRouting m_keyRouting;
    MatchMemory m_memory;
    MatchReview m_review;
    NetworkPlay m_network;
};

}  // namespace shell
