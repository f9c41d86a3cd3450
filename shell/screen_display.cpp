/*
 * Carries the game's state onto the widgets of the main stage, the game-over dialog and the
 * window, which it holds by reference, so they must outlive it. Data flows one way: each call
 * writes what it is given and keeps no copy. showScreen sets sizes, visibility and enabling
 * together from the game, while the other methods each update one part.
 */
#include "shell/screen_display.h"

#include "shell/board_area.h"
#include "shell/dialog_frame.h"
#include "shell/full.h"
#include "shell/main_stage.h"
#include "shell/picture.h"

namespace shell {

ScreenDisplay::ScreenDisplay(MainStage& stage, GameOverDialog& gameOver, QWidget& window)
    : m_stage(stage), m_gameOver(gameOver), m_window(window) {}

void ScreenDisplay::presentBoard() {
    m_stage.Box->present();
}

void ScreenDisplay::placeStyleCaption(match::TableStyle style, match::LabelPlace place,
                                      bool shown) {
    // A style may have no caption, and then there is nothing to move or show.
    if (Picture* caption = m_stage.styleCaption(style)) {
        caption->move(place.left, place.top);
        caption->setVisible(shown);
    }
}

void ScreenDisplay::showPoints(const std::string& green, const std::string& red) {
    m_stage.status.pont1->setText(QString::fromStdString(green));
    m_stage.status.pont2->setText(QString::fromStdString(red));
}

void ScreenDisplay::showClock(const std::string& minutes, const std::string& seconds,
                              int minutesLeft) {
    StatusPanel& status = m_stage.status;
    // Only the left edge of the minutes moves; their height on the panel stays.
    status.time1->move(minutesLeft, status.time1->y());
    status.time1->setText(QString::fromStdString(minutes));
    status.time2->setText(QString::fromStdString(seconds));
}

void ScreenDisplay::showStopNotice(match::Cell colour, bool shown) {
    // Any colour but Green selects the red notice. The other notice is left as it was, so each has
    // to be hidden by its own call.
    StatusPanel& status = m_stage.status;
    (colour == match::Cell::Green ? status.inegreen : status.inered)->setVisible(shown);
}

void ScreenDisplay::showGameOver(match::MatchResult result) {
    m_gameOver.showResult(result);
    showCentredOver(&m_gameOver, &m_window);
}

void ScreenDisplay::showScreen(const match::Game& game) {
    const match::Screen& screen = game.screen;
    m_stage.Box->resize(game.boxWidth, game.boxHeight);
    m_stage.status.igreen->setVisible(screen.greenIndicatorShown);
    m_stage.status.Ired->setVisible(screen.redIndicatorShown);
    m_stage.istart->setVisible(screen.startShown);
    m_stage.istart->setEnabled(screen.startEnabled);
    m_stage.IAbort->setVisible(screen.abortShown);
    m_stage.IAbort->setEnabled(screen.abortEnabled);
    m_stage.Ioptions->setEnabled(screen.optionsEnabled);
    m_stage.options.panel->setEnabled(screen.optionsPanelOpen);
    m_stage.media.panel->setEnabled(screen.mediaPanelOpen);
    // In Qt, disabling a window also disables the child widgets inside it, whatever was set for
    // them above.
    m_window.setEnabled(screen.mainWindowEnabled);
}

}  // namespace shell
