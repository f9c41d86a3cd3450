// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window/main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "match/background_thinker.h"
#include "match/frame_tick.h"
#include "match/keyboard_cursor.h"
#include "match/match_clock.h"
#include "match/match_flow.h"
#include "match/match_start.h"
#include "match/sound.h"
#include "match/start_up.h"
#include "match/turn_controller.h"
#include "shell/data/look_file.h"
#include "shell/data/settings_file.h"
#include "shell/desktop/game_title.h"
#include "shell/sound/media_files.h"
#include "shell/stage/board_area.h"
#include "shell/stage/panel_slides.h"
#include "shell/stage/stage_layout.h"
#include "shell/widgets/picture.h"

namespace shell {

namespace {

constexpr int kTickMilliseconds = 44;

}  // namespace

MainWindow::MainWindow(const QString& appDir, const VoiceFactory& makeVoices,
                       AnalystFactory makeAnalyst, QWidget* parent)
    : QWidget(parent, kFullScreenFlags),
      m_appDir(appDir),
      m_sound(appDir, makeVoices),
      m_game(m_display, m_sound, match::clockSeeds(),
             [] { return std::make_unique<match::BackgroundThinker>(); }),
      m_stage(this, m_game.canvas),
      m_layout(*this, *m_stage.area, [this] { m_overlays.keepInPlace(); }),
      m_display(m_stage, [this]() -> GameOverDialog& { return gameOverDialog(); }),
      m_options(m_game, m_stage, [this](const GameVerb& verb) { run(verb); }),
      m_hover(m_stage, m_game.screen),
      m_stageFocus(*m_stage.area, m_layout.view()),
      m_keyboardPlay(*m_stage.boardArea, m_stageFocus, [this](const GameVerb& verb) { run(verb); }),
      m_tabOrder(*this, *m_stage.area, *m_stage.boardArea, m_game.screen, m_stageFocus,
                 [this](bool onTable) {
                     run(onTable ? match::showKeyboardCursor : match::hideKeyboardCursor);
                 }),
      m_overlays(m_game, *this, *m_stage.area, [this](const GameVerb& verb) { run(verb); }),
      m_keyRouting(
          *this, *m_stage.area, m_game, m_keyboardPlay, [this] { return m_overlays.shown(); },
          [this] { return m_layout.focusedControl(); },
          {[this] { toggleWindowMode(); }, [this] { quitGame(); },
           [this] { m_memory.openStatistics(); }, [this] { m_review.reviewLatestRecord(); }},
          [this](const GameVerb& verb) { run(verb); }),
      m_memory(appDir, m_game, m_overlays, *this, [this](const GameVerb& verb) { run(verb); }),
      m_review(
          appDir, m_game, m_overlays, *this, [this](const GameVerb& verb) { run(verb); },
          std::move(makeAnalyst)),
      m_network(
          m_game, [this](const GameVerb& verb) { run(verb); },
          [](const QString& line) {
              std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
              std::fflush(stdout);
          },
          [this] {
              if (m_overlays.beforeAbandoning) {
                  m_overlays.beforeAbandoning();
              }
              run(match::abandonMatch);
          }) {
    setWindowTitle(gameTitle());
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    const match::Settings stored = readLookFile(m_appDir, readSettingsFile(m_appDir));
    match::startUp(m_game, m_memory.settingsToStartWith(stored), !mediaComplete(m_appDir));
    showScreen();
    m_memory.resumeKeptMatch();
    connectEvents();
    qApp->installEventFilter(this);

    const auto say = [this](const QString& line) { m_stage.notice->say(line); };
    m_memory.say = say;
    m_review.say = say;

    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(kTickMilliseconds);
    connect(&m_frameTimer, &QTimer::timeout, this, &MainWindow::onFrameTick);
    m_frameTimer.start();
}

// The pictures' renderer uses the fonts, which go with the application.
MainWindow::~MainWindow() {
    if (m_artAhead.joinable()) {
        m_artAhead.join();
    }
}

void MainWindow::startRenderingArtAhead() {
    if (!m_artAhead.joinable()) {
        m_artAhead = renderShownArtAhead(*m_stage.area);
    }
}

void MainWindow::connectEvents() {
    m_sound.onMusicEnded([this] { match::matchMusicEnded(m_game); },
                         [this] { match::optionsMusicEnded(m_game); });
    connect(m_stage.quitButton, &Picture::clicked, this, &MainWindow::quitGame);
    connect(m_stage.startButton, &Picture::clicked, this, &MainWindow::onStartClicked);
    connect(m_stage.abortButton, &Picture::clicked, this, &MainWindow::onAbortClicked);
    connect(m_stage.helpButton, &Picture::clicked, this, &MainWindow::onHelpClicked);
    m_stage.boardArea->onMouseDown = [this](int x, int y) {
        run([x, y](match::Game& game) {
            match::hideKeyboardCursor(game);
            match::boardClicked(game, x, y);
        });
    };
}

void MainWindow::run(const GameVerb& verb) {
    if (m_clockStepsDue > 0) {
        // Woken while the clock sleeps: the clock first stands where the
        // ticks so far would have put it, and the 44 ms rhythm comes back.
        const auto elapsed = static_cast<int>(m_sinceTick.elapsed() / kTickMilliseconds);
        catchUpClock(std::min(elapsed, m_clockStepsDue));
        m_frameTimer.start(kTickMilliseconds -
                           static_cast<int>(m_sinceTick.elapsed() % kTickMilliseconds));
    }
    const match::TickInputs before = match::tickInputsOf(m_game);
    verb(m_game);
    m_network.afterVerb();
    showScreen();
    if (match::tickInputsOf(m_game) != before) {
        wakeFrameTick();
    }
}

// A tick under way keeps its rhythm: the next one comes 44 ms after the
// last, not after the event.
void MainWindow::wakeFrameTick() {
    if (!m_frameTimer.isActive()) {
        m_frameTimer.start(kTickMilliseconds);
    }
}

void MainWindow::catchUpClock(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        match::tickMatchClock(m_game, true);
    }
    m_sinceTick.restart();
    m_clockStepsDue = 0;
}

bool MainWindow::hostMatch(quint16 port) {
    return !m_game.state.matchRunning && m_network.host(port);
}

bool MainWindow::joinMatch(const QString& address, quint16 port, const std::string& code) {
    if (m_game.state.matchRunning) {
        return false;
    }
    m_network.join(address, port, code);
    return true;
}

void MainWindow::showScreen() {
    m_display.showScreen(m_game);
    m_options.showChoices();
}

void MainWindow::showFullScreenLayout() {
    m_layout.showFullScreen();
    startRenderingArtAhead();
    // What the first screen does not need waits until the window is on its
    // way to the screen: the event loop's first turn, before any input.
    QTimer::singleShot(0, this, &MainWindow::finishStartUp);
}

void MainWindow::showWindowLayout() {
    m_layout.showInWindow();
    startRenderingArtAhead();
    QTimer::singleShot(0, this, &MainWindow::finishStartUp);
}

void MainWindow::finishStartUp() {
    // With a media file missing sound stays off for the whole run.
    if (!m_game.mediaMissing) {
        m_sound.loadEffects();
    }
}

void MainWindow::prepareSound() {
    match::prepareSound(m_game);
}

void MainWindow::afterFirstFrame() {
    prepareSound();
    // Rendering the 256 x 256 icon took an eighth of the work before the
    // first frame.
    setWindowIcon(QIcon(renderArt(QStringLiteral("icon"), QSize(256, 256), 1.0)));
}

// The music stops, the settings are stored and a match in play is kept once,
// whichever way the game ends: Esc, the quit cross, the window manager's
// close (the title bar's cross in a window, a desktop's shortcut), or the
// signal of a logout.
void MainWindow::storeForQuit() {
    if (m_stored) {
        return;
    }
    m_stored = true;
    // A guest's match lives on at the host, which it joins again; the host
    // keeps it as any match is kept.
    if (m_game.peerColour != match::Cell::Green) {
        m_memory.keepForQuit();
    }
    match::releaseSoundForQuit(m_game);
    const match::Settings stored = match::settingsToStore(m_game);
    writeSettingsFile(m_appDir, stored);
    writeLookFile(m_appDir, stored);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    storeForQuit();
    // Closing the main window ends the program, whatever other window is open.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first frame is being drawn. Opening the sound server's stream
    // waits for the server (up to 144 ms on PipeWire), so it waits in turn
    // until the frame is on the screen: the event loop's next turn.
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &MainWindow::afterFirstFrame);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Only the background counts, and only while the stage is in use:
    // movement over any control belongs to it.
    if (!m_game.screen.stageEnabled) {
        return;
    }
    QWidget* under = m_layout.controlAt(event->position().toPoint());
    if (under == nullptr || under == m_stage.area) {
        m_hover.backgroundMoved();
    }
}

void MainWindow::onStartClicked() {
    // What a key could not do on the start screen is no news in a match.
    m_stage.notice->hide();
    run(match::startMatch);
}

void MainWindow::quitGame() {
    storeForQuit();
    if (!m_game.settings.animatedWindows) {
        close();
        return;
    }
    m_layout.mode().startShrinking();
    wakeFrameTick();
}

void MainWindow::onFrameTick() {
    catchUpClock(m_clockStepsDue);
    const SlidePositions before = m_stage.slidePositions();
    SlidePositions positions = before;
    const match::Screen& screen = m_game.screen;
    slidePanels(positions, {m_game.state.matchRunning, screen.mediaPanelOpen,
                            screen.optionsPanelOpen, m_game.settings.animatedWindows});
    m_stage.placeSlides(positions);
    const bool wasOver = m_game.state.matchOver;
    const bool changed =
        match::frameTick(m_game, positions.statusPanelLeft < layout::kSidePanelStop);
    m_network.tick();
    if (m_game.state.matchOver && !wasOver) {
        m_review.matchEnded(m_memory.recordEndedMatch());
    }
    showScreen();
    if (closing()) {
        m_layout.mode().shrinkStep();
    }
    const match::TickNeed need =
        changed ? match::TickNeed::EveryTick
                : match::frameTickNeed(m_game, {positions != before, closing()});
    if (need == match::TickNeed::None) {
        m_frameTimer.stop();
    } else if (need == match::TickNeed::ClockOnly) {
        const int ticks = match::ticksUntilClockChanges(m_game);
        m_clockStepsDue = ticks - 1;
        m_frameTimer.start(ticks * kTickMilliseconds);
    } else if (m_frameTimer.interval() != kTickMilliseconds) {
        m_frameTimer.start(kTickMilliseconds);
    }
}

}  // namespace shell
