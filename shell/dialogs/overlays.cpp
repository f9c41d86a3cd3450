// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/overlays.h"

#include <utility>

#include "match/match_flow.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/help_screen.h"
#include "shell/dialogs/pause_dialog.h"
#include "shell/dialogs/review_screen.h"
#include "shell/dialogs/statistics_screen.h"

namespace shell {

// Makes the overlays on demand, keeps them for reuse, and turns what their signals report into
// verbs passed to m_run. A pause runs its verb before the dialog shows; an answer hides the
// dialog, runs the closing verb and gives the focus back to the window. The two public callbacks
// may stay empty, and are tested before each call.
Overlays::Overlays(match::Game& game, QWidget& window, const QWidget& stage, RunVerb run)
    : m_game(game), m_window(window), m_stage(stage), m_run(std::move(run)) {}

// Defined here because unique_ptr needs the complete dialog classes to delete them. It must run
// before the widget that holds the dialogs is destroyed: a Qt parent deletes its children, and
// these pointers would delete them again.
Overlays::~Overlays() = default;

// The signals are connected only when the dialog is made, so an answer runs its verb once however
// often the dialog is shown. pauseShown runs at each activation, also when the main window becomes
// active again under the open dialog.
PauseDialog& Overlays::pauseDialog() {
    if (!m_pauseDialog) {
        m_pauseDialog = std::make_unique<PauseDialog>(m_window);
        connect(m_pauseDialog.get(), &Overlay::activated, this,
                [this] { m_run(match::pauseShown); });
        connect(m_pauseDialog.get(), &PauseDialog::resumeChosen, this,
                &Overlays::resumePausedMatch);
        connect(m_pauseDialog.get(), &PauseDialog::abandonChosen, this,
                &Overlays::abandonPausedMatch);
    }
    return *m_pauseDialog;
}

GameOverDialog& Overlays::gameOverDialog() {
    if (!m_gameOverDialog) {
        m_gameOverDialog = std::make_unique<GameOverDialog>(m_window);
        connect(m_gameOverDialog.get(), &Overlay::activated, this,
                [this] { m_run(match::gameOverShown); });
        connect(m_gameOverDialog.get(), &GameOverDialog::closeChosen, this,
                &Overlays::closeGameOverDialog);
        connect(m_gameOverDialog.get(), &GameOverDialog::reviewChosen, this,
                &Overlays::closeGameOverForReview);
    }
    return *m_gameOverDialog;
}

HelpScreen& Overlays::helpScreen() {
    if (!m_helpScreen) {
        m_helpScreen = std::make_unique<HelpScreen>(m_game, m_window, m_stage, m_run);
    }
    return *m_helpScreen;
}

StatisticsScreen& Overlays::statisticsScreen() {
    if (!m_statisticsScreen) {
        m_statisticsScreen = std::make_unique<StatisticsScreen>(m_window);
    }
    return *m_statisticsScreen;
}

ReviewScreen& Overlays::reviewScreen() {
    if (!m_reviewScreen) {
        m_reviewScreen = std::make_unique<ReviewScreen>(m_window);
    }
    return *m_reviewScreen;
}

void Overlays::askToAbandon() {
    pause(false);
}

void Overlays::askToPlayOnKeptMatch() {
    pause(true);
}

void Overlays::pause(bool keptMatch) {
    m_run(match::pauseMatch);
    // Set at every pause, since the dialog is reused and would otherwise still show the line from
    // an earlier kept match.
    pauseDialog().sayMatchKept(keptMatch);
    showCentred(&pauseDialog());
}

void Overlays::openHelp() {
    helpScreen().open();
}

// Reads the pointers rather than calling the getters, which would make the overlays just to find
// them hidden.
QWidget* Overlays::shown() const {
    for (QWidget* overlay :
         {static_cast<QWidget*>(m_pauseDialog.get()), static_cast<QWidget*>(m_gameOverDialog.get()),
          static_cast<QWidget*>(m_helpScreen.get()),
          static_cast<QWidget*>(m_statisticsScreen.get()),
          static_cast<QWidget*>(m_reviewScreen.get())}) {
        if (overlay != nullptr && overlay->isVisible()) {
            return overlay;
        }
    }
    return nullptr;
}

void Overlays::keepInPlace() {
    for (QWidget* dialog :
         {static_cast<QWidget*>(m_pauseDialog.get()), static_cast<QWidget*>(m_gameOverDialog.get()),
          static_cast<QWidget*>(m_statisticsScreen.get()),
          static_cast<QWidget*>(m_reviewScreen.get())}) {
        // Not isVisible(): the pause dialog over a kept match is shown before
        // the window is, which takes its full size only then.
        if (dialog != nullptr && !dialog->isHidden()) {
            showCentred(dialog);
        }
    }
}

// Once answered, the keys go to the main window again.
void Overlays::resumePausedMatch() {
    // No null check: this is reached only through the dialog's own signal, so the dialog exists.
    m_pauseDialog->hide();
    m_run(match::resumeMatch);
    m_window.setFocus();
}

void Overlays::abandonPausedMatch() {
    if (beforeAbandoning) {
        beforeAbandoning();
    }
    m_pauseDialog->hide();
    m_run(match::abandonMatch);
    m_window.setFocus();
}

void Overlays::closeGameOverDialog() {
    m_gameOverDialog->hide();
    // The dialog is kept for the next match, so its result is cleared as it closes.
    m_gameOverDialog->clearResult();
    m_run(match::closeGameOver);
    m_window.setFocus();
}

void Overlays::closeGameOverForReview() {
    // The match is closed, and the focus back at the window, before the review callback runs;
    // without a callback this does the same as a plain close.
    closeGameOverDialog();
    if (reviewEndedMatch) {
        reviewEndedMatch();
    }
}

}  // namespace shell
