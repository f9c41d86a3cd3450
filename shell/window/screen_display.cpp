// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window/screen_display.h"

#include <utility>

#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/input/cell_reading.h"
#include "shell/input/move_reading.h"
#include "shell/stage/board_area.h"
#include "shell/stage/main_stage.h"
#include "shell/stage/stage_layout.h"
#include "shell/widgets/accessibility.h"
#include "shell/widgets/picture.h"

namespace shell {

// The callable is only stored here; the dialog is first asked for when a game-over result has to
// be shown.
ScreenDisplay::ScreenDisplay(MainStage& stage, std::function<GameOverDialog&()> gameOver)
    : m_stage(stage), m_gameOver(std::move(gameOver)) {}

void ScreenDisplay::presentBoard() {
    m_stage.boardArea->present();
}

void ScreenDisplay::placeStyleCaption(match::TableStyle style, match::LabelPlace place,
                                      bool shown) {
    // A style for which the stage gives no caption is passed over. The caption is moved before it
    // is shown, so it does not appear at its old place first.
    if (Picture* caption = m_stage.styleCaption(style)) {
        caption->move(place.left, place.top);
        caption->setVisible(shown);
    }
}

void ScreenDisplay::showPoints(const std::string& green, const std::string& red) {
    StatusPanel& status = m_stage.status;
    status.greenPoints->setText(QString::fromStdString(green));
    status.redPoints->setText(QString::fromStdString(red));
    // The accessible text is renewed with every change, pairing the number with the field's name,
    // since the number alone does not say whose points it is.
    nameWithValue(status.greenPoints, StatusPanel::greenPointsName(), status.greenPoints->text());
    nameWithValue(status.redPoints, StatusPanel::redPointsName(), status.redPoints->text());
}

// minutesLeft is the left edge of the minutes label in pixels, not an amount of time: only the
// label's x follows it.
void ScreenDisplay::showClock(const std::string& minutes, const std::string& seconds,
                              int minutesLeft) {
    StatusPanel& status = m_stage.status;
    status.minutesLabel->move(minutesLeft, status.minutesLabel->y());
    status.minutesLabel->setText(QString::fromStdString(minutes));
    status.secondsLabel->setText(QString::fromStdString(seconds));
    // A match without a time limit shows dashes.
    const auto spoken = [](const std::string& value) {
        // Only the spoken value changes; the label keeps its dashes. Each half is judged by
        // itself, so "--" is told as "no limit" and "05" as "05".
        return value == "--" ? StatusPanel::tr("no limit") : QString::fromStdString(value);
    };
    nameWithValue(status.minutesLabel, StatusPanel::minutesName(), spoken(minutes));
    nameWithValue(status.secondsLabel, StatusPanel::secondsName(), spoken(seconds));
}

// Any colour other than Green is taken as red.
void ScreenDisplay::showStopNotice(match::Cell colour, bool shown) {
    StatusPanel& status = m_stage.status;
    const bool green = colour == match::Cell::Green;
    Picture* notice = green ? status.greenStoppedNotice : status.redStoppedNotice;
    // The rules show a stop at every tick it lasts; it is said once.
    bool& said = green ? m_greenStopSaid : m_redStopSaid;
    // Calls with shown true, true, false, true speak at the first and the last: storing shown in
    // the flag below silences repeats, and the false call arms it for the next stop.
    if (shown && !said) {
        m_stage.announcement->say(notice->accessibleName());
    }
    said = shown;
    notice->setVisible(shown);
    (green ? m_marksShown.greenStopped : m_marksShown.redStopped) = shown;
    // The marks are drawn from shared state: this method sets the stopped fields, showScreen the
    // turn fields and m_marked, so each redraw keeps what the other last set.
    status.marks.show(m_marked, m_marksShown);
}

void ScreenDisplay::showGameOver(match::MatchResult result) {
    GameOverDialog& dialog = m_gameOver();
    // The dialog is reused from match to match, so the new result goes in before it is shown.
    dialog.showResult(result);
    showCentred(&dialog);
    m_stage.announcement->say(dialog.resultWords(result));
}

void ScreenDisplay::readTable(const match::Game& game) {
    TableReadingSource source = tableReadingSource(game);
    // Leaves early when nothing the readings are made from has changed. m_readingSource starts
    // empty and an empty optional equals no source, so the first call always goes through.
    if (source == m_readingSource) {
        return;
    }
    m_readingSource = std::move(source);
    const int cursor = keyboardCursorIndex(game);
    // Must be compared before m_cursor is overwritten. m_cursor is also updated when the method
    // returns early below, so a later call compares with the cursor last handed to the board area.
    const bool cursorStayed = cursor == m_cursor;
    m_cursor = cursor;
    m_stage.boardArea->showReadings(game.settings.tableSize, tableReading(game), cursor);
    QString reading = keyboardCursorReading(game);
    if (reading == m_reading) {
        return;  // a change elsewhere on the table
    }
    m_stage.boardArea->announce(reading);
    // A screen reader speaks the cell the cursor reaches, but not a change
    // of the cell it stays on (a pick, a ball landing there): that is said.
    if (cursorStayed && !reading.isEmpty()) {
        // When the cursor moves from cell 10 to 11, only announce above runs; when a ball then
        // lands on 11, cursorStayed is true and the new reading is said as well. An empty reading
        // is never said.
        m_stage.announcement->say(reading);
    }
    m_reading = std::move(reading);
}

void ScreenDisplay::reportMove(const match::MoveReport& move) {
    m_stage.announcement->say(moveReading(move));
}

void ScreenDisplay::showScreen(const match::Game& game) {
    const match::Screen& screen = game.screen;
    m_stage.boardArea->resize(game.boardAreaWidth, game.boardAreaHeight);
    m_stage.boardArea->showMarks(cellMarks(game));
    // A size of 0 stands for no names: with the setting on, a table of size 7 passes 7, with it
    // off 0.
    m_stage.boardArea->showCellNames(game.settings.cellNames ? game.settings.tableSize : 0);
    readTable(game);
    m_stage.status.greenTurnPicture->setVisible(screen.greenIndicatorShown);
    m_stage.status.redTurnPicture->setVisible(screen.redIndicatorShown);
    // Kept in members because showStopNotice redraws the marks without having the game at hand.
    m_marked = game.settings.markedRed;
    m_marksShown.greenTurn = screen.greenIndicatorShown;
    m_marksShown.redTurn = screen.redIndicatorShown;
    m_stage.status.marks.show(m_marked, m_marksShown);
    // Start steps off the stage while the options panel is open.
    m_stage.startButton->setVisible(screen.startShown &&
                                    m_stage.startButton->x() < layout::kStageWidth);
    m_stage.startButton->setEnabled(screen.startEnabled);
    m_stage.abortButton->setVisible(screen.abortShown);
    m_stage.abortButton->setEnabled(screen.abortEnabled);
    m_stage.optionsButton->setEnabled(screen.optionsEnabled);
    m_stage.options.panel->setEnabled(screen.optionsPanelOpen);
    m_stage.media.panel->setEnabled(screen.mediaPanelOpen);
    // In Qt, disabling a widget also disables its children without losing the state set on each,
    // so this switch overrides the settings above for whatever lies inside the area, and they
    // apply again once it is enabled.
    m_stage.area->setEnabled(screen.stageEnabled);
}

}  // namespace shell
