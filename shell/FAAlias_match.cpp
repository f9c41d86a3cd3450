// The main window's share of a match: Start, clicks on the board, the pause
// and game-over dialogs, and the controls that follow the match state.
#include <QCheckBox>

#include "match/match_start.h"
#include "match/turn_controller.h"
#include "render/table.h"
#include "shell/FAAlias.h"
#include "shell/data_folder.h"
#include "shell/dialog_frame.h"
#include "shell/full.h"
#include "shell/kilep.h"
#include "shell/media_players.h"
#include "shell/option_panels.h"
#include "shell/picture.h"
#include "shell/status_panel.h"

namespace shell {

// Turns clicks and dialog events into calls on the match rules, then copies the outcome onto the
// widgets through showMatchState. istartClick begins a match; IAbortClick pauses it, and
// resumeMatch or AbortMatch ends that pause. The result of a match comes in through showGameOver
// and is put away by CloseGameOver. The flag mainWindowEnabled decides whether the main window
// takes input, and it reaches the window when showMatchState hands it to setEnabled.
void FAAlias::showGameOver(match::MatchResult result) {
    frmfull->showResult(result);
    showCentredOver(frmfull.get(), this);
    showMatchState();
}

// A one-way copy from the match to the widgets. Callers change m_game first and call this last;
// otherwise the window keeps showing the old values.
void FAAlias::showMatchState() {
    const match::MatchState& s = m_game.state;
    m_status->igreen->setVisible(s.greenIndicatorShown);
    m_status->Ired->setVisible(s.redIndicatorShown);
    IAbort->setVisible(s.abortShown);
    setEnabled(m_game.mainWindowEnabled);
}

void FAAlias::boardClicked(int x, int y) {
    match::BoxMouseDown(m_game, x, y);
    showMatchState();
}

void FAAlias::istartClick() {
    match::startMatch(m_game);
    istart->hide();
    showMatchState();
    StartMatchMusic();
}

void FAAlias::StartMatchMusic() {
    // A box that is ticked but disabled starts no music, so both conditions are tested.
    if (m_options->music->isChecked() && m_options->music->isEnabled()) {
        mp->open(resolvePath(m_appDir, QStringLiteral("Data/music.mp3")));
        mp->play();
    }
}

void FAAlias::IAbortClick() {
    showCentredOver(Frmkilep.get(), this);
    m_game.mainWindowEnabled = false;
    match::pauseTurnPhase(m_game);
    showMatchState();
}

// While paused the table shows bare: the player cannot study the position.
void FAAlias::pauseActivated() {
    Hang(4);
    render::TablaKi(m_game, 0);
}

void FAAlias::resumeMatch() {
    m_game.mainWindowEnabled = true;
    Frmkilep->hide();
    // Passes 1 where pauseActivated passed 0, which brings the position back after the bare table
    // of the pause.
    render::TablaKi(m_game, 1);
    showMatchState();
}

void FAAlias::AbortMatch() {
    m_game.mainWindowEnabled = true;
    Frmkilep->hide();
    match::Alap(m_game);
    Ioptions->setEnabled(true);
    m_game.state.abortShown = false;
    istart->setEnabled(true);
    istart->show();
    if (m_options->music->isChecked()) {
        mp->stop();
    }
    if (m_media->panel->isEnabled()) {
        m_media->panel->setEnabled(false);
    }
    showMatchState();
}

void FAAlias::gameOverActivated() {
    // An effect of 0 means there is nothing to play, and Hang is then left out. The reseeding
    // below happens either way.
    if (const int effect = gameOverEffect(frmfull->showsDraw(), m_game.settings.gameMode)) {
        Hang(effect);
    }
    m_game.random.reseed();
}

void FAAlias::CloseGameOver() {
    m_game.mainWindowEnabled = true;
    frmfull->hide();
    // Cleared after hiding, so that the result does not vanish while the dialog can still be seen.
    frmfull->clearResult();
    // Set before Alap, so that the flag is already up when it runs.
    m_game.settings.tableDirty = true;
    match::Alap(m_game);
    m_game.state.abortShown = false;
    istart->show();
    istart->setEnabled(true);
    Ioptions->setEnabled(true);
    showMatchState();
}

}  // namespace shell
