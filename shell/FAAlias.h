#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "match/game.h"
#include "shell/hover.h"
#include "shell/main_stage.h"
#include "shell/media_players.h"
#include "shell/option_controls.h"
#include "shell/screen_display.h"
#include "shell/settings_binding.h"
#include "shell/sound_board.h"

namespace shell {

class GameOverDialog;
class HelpScreen;
class PauseDialog;
class StageView;

// The main window: borderless, black, always on top and as large as the
// screen, with the 800 x 600 stage centred in it. It composes the game with
// its outlets (the display, the sound board), the settings binding, the hover
// effect, the two dialogs and the help screen, and turns events into the
// rules' verbs. After every event the controls are brought up to the screen
// state.
class FAAlias : public QWidget {
    Q_OBJECT

public:
    // Runs the whole start-up; appDir is the program's folder with a trailing
    // separator. Tests give players that record instead of playing.
    explicit FAAlias(const QString& appDir, const PlayerFactory& makePlayer = makeMediaPlayer,
                     QWidget* parent = nullptr);
    ~FAAlias() override;

    // Shows the window over the whole screen.
    void showFullScreenLayout();

    // The frame tick, run every 44 ms by Timer1.
    void Timer1Timer();

    // Esc or the quit cross: save the settings and close, at once or after
    // shrinking the window away.
    void QuitGame();

    // Start: a new match on the empty table.
    void istartClick();
    // Abort: pause the match and ask whether to give it up.
    void IAbortClick();
    // Help: the help screen slides in over the disabled main window.
    void IHelpClick();

    // For tests.
    match::Game& game() { return m_game; }
    bool closing() const { return m_closing; }
    PauseDialog& pauseDialog() const { return *Frmkilep; }
    GameOverDialog& gameOverDialog() const { return *frmfull; }
    HelpScreen& helpScreen() const { return *frmhelp; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FormCreate();
    void connectEvents();
    void showScreen();
    void resumeMatch();
    void AbortMatch();
    void CloseGameOver();
    void ShrinkWindow();
    QPoint stageToGlobal(QPoint stagePoint) const;

    QString m_appDir;
    bool m_closing = false;
    // The quit shrink: the window's size when it began, and its ticks so far.
    QSize m_shrinkFrom;
    int m_shrinkTicks = 0;

    // Members are built in this order: the game keeps references to its
    // outlets, which are built after it but used only once start-up runs.
    SoundBoard m_sound;
    match::Game m_game;
    MainStage m_stage;
    // Shows the stage scaled down, only on a screen smaller than the stage;
    // it then owns the stage's widgets, so it goes after all that use them.
    std::unique_ptr<StageView> m_stageView;
    std::unique_ptr<GameOverDialog> frmfull;
    std::unique_ptr<PauseDialog> Frmkilep;
    ScreenDisplay m_display;
    SettingsBinding m_settings;
    OptionControls m_options;
    Hover m_hover;
    QTimer Timer1;
    // Made after start-up, as the last window; it refers to the game and the
    // stage and goes first.
    std::unique_ptr<HelpScreen> frmhelp;
};

}  // namespace shell
