// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs room: the overlays shown over the stage, and their answers.

#pragma once

#include <QObject>
#include <memory>

#include "shell/widgets/verb_runner.h"

class QWidget;

namespace match {
struct Game;
}

namespace shell {

class GameOverDialog;
class HelpScreen;
class PauseDialog;
class ReviewScreen;
class StatisticsScreen;

// The pause dialog, the game-over dialog, the help screen, the statistics
// screen and the review screen over the main window's stage: each made the first time it shows
// (most runs never see some of them, and a start without them is quicker), and what the player
// answers in them turned into the rules' verbs.
class Overlays : public QObject {
public:
    // stage is the window's 800 x 600 stage, over which they show.
    Overlays(match::Game& game, QWidget& window, const QWidget& stage, RunVerb run);
    ~Overlays() override;

    PauseDialog& pauseDialog();
    GameOverDialog& gameOverDialog();
    HelpScreen& helpScreen();
    StatisticsScreen& statisticsScreen();
    ReviewScreen& reviewScreen();

    // Runs before "Yes" gives the paused match up, while it is still on the
    // table.
    std::function<void()> beforeAbandoning;
    // Runs once R has closed the game-over dialog as "Ok" does: the review
    // of the match just ended.
    std::function<void()> reviewEndedMatch;

    // Abort: the match paused, and the question whether to give it up.
    void askToAbandon();
    // The same over the match kept when the game last closed, put back at
    // the start, saying so.
    void askToPlayOnKeptMatch();
    // Help: the help screen slides in over the disabled stage.
    void openHelp();

    // The dialog or the help screen that shows, if any.
    QWidget* shown() const;

    // After the window was resized: a dialog that shows stays in its middle.
    void keepInPlace();

private:
    void pause(bool keptMatch);
    void resumePausedMatch();
    void abandonPausedMatch();
    void closeGameOverDialog();
    void closeGameOverForReview();

    match::Game& m_game;
    QWidget& m_window;
    const QWidget& m_stage;
    RunVerb m_run;
    std::unique_ptr<GameOverDialog> m_gameOverDialog;
    std::unique_ptr<PauseDialog> m_pauseDialog;
    std::unique_ptr<HelpScreen> m_helpScreen;
    std::unique_ptr<StatisticsScreen> m_statisticsScreen;
    std::unique_ptr<ReviewScreen> m_reviewScreen;
};

}  // namespace shell
