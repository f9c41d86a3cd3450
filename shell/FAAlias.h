#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "match/frontend.h"
#include "match/game.h"
#include "shell/settings_file.h"

namespace shell {

class BoardArea;
class GameOverDialog;
class MediaPlayer;
class PauseDialog;
class Picture;
struct MediaPanel;
struct MoreOptionsPanel;
struct OptionsPanel;
struct StatusPanel;
struct SlidePositions;

// The main window: borderless, black, always on top and as large as the
// screen, with the 800 x 600 play area (the stage) centred in it. Every
// control stands at its fixed place on the stage.
class FAAlias : public QWidget, public match::Display, public match::Audio {
    Q_OBJECT

public:
    // Runs the whole start-up; appDir is the program's folder with a trailing
    // separator.
    explicit FAAlias(const QString& appDir, QWidget* parent = nullptr);
    ~FAAlias() override;

    // Shows the window over the whole screen.
    void showFullScreenLayout();

    // match::Display
    void presentBoard() override;
    void placeStyleCaption(match::TableStyle style, match::LabelPlace place, bool shown) override;
    void showPoints(const std::string& green, const std::string& red) override;
    void showStopNotice(match::Cell colour, bool shown) override;
    void showGameOver(match::MatchResult result) override;

    // match::Audio
    void Hang(int effect) override;

    // Read access for tests and the dialogs.
    match::Game& game() { return m_game; }
    bool mediaMissing() const { return m_mediaMissing; }
    bool closing() const { return m_closing; }
    StatusPanel& status() const { return *m_status; }
    OptionsPanel& options() const { return *m_options; }
    MoreOptionsPanel& moreOptions() const { return *m_more; }
    MediaPanel& media() const { return *m_media; }
    PauseDialog& pauseDialog() const { return *Frmkilep; }
    GameOverDialog& gameOverDialog() const { return *frmfull; }

    // The frame tick, run every 44 ms by Timer1.
    void Timer1Timer();

    // Esc or the quit cross: save the settings and close, at once or after
    // shrinking the window away.
    void QuitGame();

    // Start: a new match on the empty table.
    void istartClick();
    // Abort: pause the match and ask whether to give it up.
    void IAbortClick();

    BoardArea* Box = nullptr;
    Picture* Image1 = nullptr;
    Picture* istart = nullptr;
    Picture* IAbort = nullptr;
    Picture* Ioptions = nullptr;
    Picture* IHelp = nullptr;
    Picture* Image3 = nullptr;
    Picture* IDefault = nullptr;
    Picture* IHoled = nullptr;
    Picture* IMystic = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildStage();
    void FormCreate();
    void applySettings(const StoredSettings& settings);
    StoredSettings currentSettings() const;
    void fitBox();
    void FormMouseMove();
    void connectHover();
    void boardClicked(int x, int y);
    void StartMatchMusic();
    void pauseActivated();
    void resumeMatch();
    void AbortMatch();
    void gameOverActivated();
    void CloseGameOver();
    // Shows and hides the controls whose state the rules keep: the turn
    // pictures, the Abort button and whether the window takes input.
    void showMatchState();
    void ShrinkWindow();
    SlidePositions slidePositions() const;
    void placeSlides(const SlidePositions& positions);
    Picture* styleCaption(match::TableStyle style) const;

    QString m_appDir;
    match::Game m_game;
    bool m_mediaMissing = false;
    bool m_closing = false;

    QWidget* m_stage = nullptr;
    std::unique_ptr<StatusPanel> m_status;
    std::unique_ptr<OptionsPanel> m_options;
    std::unique_ptr<MoreOptionsPanel> m_more;
    std::unique_ptr<MediaPanel> m_media;

    std::unique_ptr<GameOverDialog> frmfull;
    std::unique_ptr<PauseDialog> Frmkilep;

    MediaPlayer* mp = nullptr;
    MediaPlayer* mp2 = nullptr;
    MediaPlayer* mpsound = nullptr;

    QTimer Timer1;
};

}  // namespace shell
