// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSlider>

#include "match/background_thinker.h"
#include "match/frame_tick.h"
#include "match/hint.h"
#include "match/keyboard_cursor.h"
#include "match/match_flow.h"
#include "match/match_start.h"
#include "match/sound.h"
#include "match/start_up.h"
#include "match/turn_controller.h"
#include "shell/data/settings_file.h"
#include "shell/desktop/game_title.h"
#include "shell/desktop/stage_view.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/help_screen.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/input/match_keys.h"
#include "shell/sound/media_files.h"
#include "shell/stage/board_area.h"
#include "shell/stage/panel_slides.h"
#include "shell/stage/stage_layout.h"
#include "shell/widgets/picture.h"

namespace shell {

namespace {

constexpr int kTickMilliseconds = 44;
constexpr int kEsc = 27;

}  // namespace

MainWindow::MainWindow(const QString& appDir, const VoiceFactory& makeVoices, QWidget* parent)
    : QWidget(parent, kFullScreenFlags),
      m_appDir(appDir),
      m_sound(appDir, makeVoices),
      m_game(m_display, m_sound, match::clockSeeds(),
             [] { return std::make_unique<match::BackgroundThinker>(); }),
      m_stage(this, m_game.canvas),
      m_display(m_stage, [this]() -> GameOverDialog& { return gameOverDialog(); }),
      m_options(m_game, m_stage, [this](const GameVerb& verb) { run(verb); }),
      m_hover(m_stage, m_game.screen),
      m_stageFocus(*m_stage.area, m_stageView),
      m_keyboardPlay(*m_stage.boardArea, m_stageFocus, [this](const GameVerb& verb) { run(verb); }),
      m_tabOrder(*this, *m_stage.area, *m_stage.boardArea, m_game.screen, m_stageFocus,
                 [this](bool onTable) {
                     run(onTable ? match::showKeyboardCursor : match::hideKeyboardCursor);
                 }),
      m_windowMode(*this, [this] { fitStage(); }) {
    setWindowTitle(gameTitle());
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    match::startUp(m_game, readSettingsFile(m_appDir), !mediaComplete(m_appDir));
    showScreen();
    connectEvents();
    qApp->installEventFilter(this);

    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(kTickMilliseconds);
    connect(&m_frameTimer, &QTimer::timeout, this, &MainWindow::onFrameTick);
    m_frameTimer.start();
}

MainWindow::~MainWindow() = default;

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

// The dialogs and the help screen are made the first time they show: most
// runs never see some of them, and a start without them is quicker.
PauseDialog& MainWindow::pauseDialog() {
    if (!m_pauseDialog) {
        m_pauseDialog = std::make_unique<PauseDialog>(*this);
        connect(m_pauseDialog.get(), &Overlay::activated, this,
                [this] { match::pauseShown(m_game); });
        connect(m_pauseDialog.get(), &PauseDialog::resumeChosen, this,
                &MainWindow::resumePausedMatch);
        connect(m_pauseDialog.get(), &PauseDialog::abandonChosen, this,
                &MainWindow::abandonPausedMatch);
    }
    return *m_pauseDialog;
}

GameOverDialog& MainWindow::gameOverDialog() {
    if (!m_gameOverDialog) {
        m_gameOverDialog = std::make_unique<GameOverDialog>(*this);
        connect(m_gameOverDialog.get(), &Overlay::activated, this,
                [this] { match::gameOverShown(m_game); });
        connect(m_gameOverDialog.get(), &GameOverDialog::closeChosen, this,
                &MainWindow::closeGameOverDialog);
    }
    return *m_gameOverDialog;
}

HelpScreen& MainWindow::helpScreen() {
    if (!m_helpScreen) {
        m_helpScreen = std::make_unique<HelpScreen>(
            m_game, *this, [this](QPoint point) { return stageToGlobal(point); },
            [this](const GameVerb& verb) { run(verb); });
    }
    return *m_helpScreen;
}

void MainWindow::run(const GameVerb& verb) {
    verb(m_game);
    showScreen();
}

void MainWindow::showScreen() {
    m_display.showScreen(m_game);
    m_options.showChoices();
}

void MainWindow::showFullScreenLayout() {
    m_windowMode.showFullScreen();
    // What the first screen does not need waits until the window is on its
    // way to the screen: the event loop's first turn, before any input.
    QTimer::singleShot(0, this, &MainWindow::finishStartUp);
}

void MainWindow::showWindowLayout() {
    m_windowMode.showInWindow();
    QTimer::singleShot(0, this, &MainWindow::finishStartUp);
}

void MainWindow::toggleWindowMode() {
    if (!m_windowMode.inWindow()) {
        m_windowMode.showInWindow();
        return;
    }
    // Full screen shows the stage itself, exactly as at the start: the view
    // that the smaller window needed goes (fitStage makes a new one should
    // the screen be smaller than the stage). It goes once this key press,
    // which it may have passed on, is done with.
    if (m_stageView) {
        m_stageView->giveStageBack();
        m_stageView.release()->deleteLater();
    }
    m_windowMode.showFullScreen();
}

void MainWindow::finishStartUp() {
    // The icon only shows in task bars and window lists.
    setWindowIcon(QIcon(renderArt(QStringLiteral("icon"), QSize(256, 256), 1.0)));
    // With a media file missing sound stays off for the whole run.
    if (!m_game.mediaMissing) {
        m_sound.loadEffects();
    }
}

void MainWindow::prepareSound() {
    match::prepareSound(m_game);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The stage stays where it is while the window shrinks away on quitting.
    if (!m_closing) {
        fitStage();
        keepDialogsCentred();
    }
}

// The stage follows the window's actual size, whatever gave it that size: a
// window manager, a compositor that tiles it anyway, another monitor. Centred
// in a window large enough; scaled down to fit a smaller one, through a view
// made the first time it is needed and refitted after that.
void MainWindow::fitStage() {
    const QSize stage(layout::kStageWidth, layout::kStageHeight);
    if (!m_stageView && (width() < stage.width() || height() < stage.height())) {
        m_stageView = std::make_unique<StageView>(*m_stage.area, *this, rect());
    }
    if (m_stageView) {
        m_stageView->fitInto(rect());
        m_stageView->lower();  // under any dialog that shows
    } else {
        m_stage.area->move((width() - stage.width()) / 2, (height() - stage.height()) / 2);
    }
}

// A window resized by the player while a dialog shows keeps it in its
// middle.
void MainWindow::keepDialogsCentred() {
    for (QWidget* dialog : {static_cast<QWidget*>(m_pauseDialog.get()),
                            static_cast<QWidget*>(m_gameOverDialog.get())}) {
        if (dialog != nullptr && dialog->isVisible()) {
            showCentred(dialog);
        }
    }
}

// The music stops and the settings are stored once, whichever way the game
// ends: Esc, the quit cross, or the window manager's close (the title bar's
// cross in a window, a desktop's shortcut, logging out).
void MainWindow::storeForQuit() {
    if (m_stored) {
        return;
    }
    m_stored = true;
    match::releaseSoundForQuit(m_game);
    writeSettingsFile(m_appDir, match::settingsToStore(m_game));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    storeForQuit();
    // Closing the main window ends the program, whatever other window is open.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // While a dialog or the help screen shows, the keys are its, wherever the
    // focus went (a click on the black around the stage takes it).
    if (!m_game.screen.stageEnabled) {
        for (QWidget* overlay : {static_cast<QWidget*>(m_pauseDialog.get()),
                                 static_cast<QWidget*>(m_gameOverDialog.get()),
                                 static_cast<QWidget*>(m_helpScreen.get())}) {
            if (overlay != nullptr && overlay->isVisible()) {
                QCoreApplication::sendEvent(overlay, event);
            }
        }
        return;
    }
    // Whatever control has the focus; not under a dialog, whose activation
    // (its sound, the result it shows) would come again with the window.
    if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) {
        toggleWindowMode();
        return;
    }
    // A check box, radio button or track bar that Tab reached keeps the
    // table's keys (the arrows, Space and Enter) even where it does nothing
    // with them, as with an arrow past a group's last radio button; every
    // other key goes on to the game. (A click gives none of them the
    // keyboard.)
    QWidget* focused = m_stageView ? m_stageView->focusedControl() : focusWidget();
    const bool controlFocused = qobject_cast<QAbstractButton*>(focused) != nullptr ||
                                qobject_cast<QSlider*>(focused) != nullptr;
    if (!controlFocused && m_keyboardPlay.keyPressed(*event)) {
        return;
    }
    if (!event->text().isEmpty() && event->text().at(0).unicode() == kEsc) {
        quitGame();
    } else if (const GameVerb verb = matchKeyVerb(*event)) {
        run(verb);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first frame is being drawn. Opening the sound server's stream
    // waits for the server (up to 144 ms on PipeWire), so it waits in turn
    // until the frame is on the screen: the event loop's next turn.
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QTimer::singleShot(0, this, &MainWindow::prepareSound);
    }
    // A hint stands until the next click or key, wherever that goes: on the
    // table, a button, a panel or the background.
    const bool clickOrKey =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
    if (clickOrKey && (m_game.hint.shown || m_game.hint.thinking)) {
        run(match::dismissHint);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Only the background counts, and only while the stage is in use:
    // movement over any control belongs to it.
    if (!m_game.screen.stageEnabled) {
        return;
    }
    const QPoint at = event->position().toPoint();
    QWidget* under = m_stageView ? m_stageView->controlAt(at) : childAt(at);
    if (under == nullptr || under == m_stage.area) {
        m_hover.backgroundMoved();
    }
}

QPoint MainWindow::stageToGlobal(QPoint stagePoint) const {
    return m_stageView ? m_stageView->stageToGlobal(stagePoint)
                       : m_stage.area->mapToGlobal(stagePoint);
}

void MainWindow::onStartClicked() {
    run(match::startMatch);
}

void MainWindow::onAbortClicked() {
    run(match::pauseMatch);
    showCentred(&pauseDialog());
}

void MainWindow::onHelpClicked() {
    helpScreen().open();
}

void MainWindow::resumePausedMatch() {
    m_pauseDialog->hide();
    run(match::resumeMatch);
    setFocus();
}

void MainWindow::abandonPausedMatch() {
    m_pauseDialog->hide();
    run(match::abandonMatch);
    setFocus();
}

void MainWindow::closeGameOverDialog() {
    m_gameOverDialog->hide();
    m_gameOverDialog->clearResult();
    run(match::closeGameOver);
    setFocus();
}

void MainWindow::quitGame() {
    storeForQuit();
    if (!m_game.settings.animatedWindows) {
        close();
        return;
    }
    m_windowMode.allowAnySize();
    m_closing = true;
}

void MainWindow::onFrameTick() {
    SlidePositions positions = m_stage.slidePositions();
    const match::Screen& screen = m_game.screen;
    slidePanels(positions, {m_game.state.matchRunning, screen.mediaPanelOpen,
                            screen.optionsPanelOpen, m_game.settings.animatedWindows});
    m_stage.placeSlides(positions);
    match::frameTick(m_game, positions.statusPanelLeft < layout::kSidePanelStop);
    showScreen();
    if (m_closing) {
        shrinkWindow();
    }
}

void MainWindow::shrinkWindow() {
    // A full-screen window would not take a smaller size from a window
    // manager.
    if (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
        setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    }
    // The steps count from the size at the start of quitting rather than from
    // the size read back, so that a platform that ignores the resize cannot
    // keep the window shrinking for ever: 600 pixels high, it closes on the
    // 29th tick.
    if (!m_shrinkFrom.isValid()) {
        m_shrinkFrom = size();
    }
    ++m_shrinkTicks;
    const QSize smaller(m_shrinkFrom.width() - 25 * m_shrinkTicks,
                        m_shrinkFrom.height() - 20 * m_shrinkTicks);
    resize(smaller.expandedTo(QSize(0, 0)));
    if (smaller.height() < 25) {
        close();
    }
}

}  // namespace shell
