// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include "match/frontend.h"
#include "match/game.h"
#include "shell/input/cell_reading.h"
#include "shell/stage/status_marks.h"

namespace shell {

class GameOverDialog;
struct MainStage;

// What the rules show, on the main window's widgets: the board picture, the
// style captions, the points, the stop notices and the game-over dialog; and,
// after every event, the visible states that the rules keep in the screen
// state. Nothing here is read back by the rules.
class ScreenDisplay : public match::Display {
public:
    // gameOver gives the game-over dialog, made when first asked for.
    ScreenDisplay(MainStage& stage, std::function<GameOverDialog&()> gameOver);

    void presentBoard() override;
    void placeStyleCaption(match::TableStyle style, match::LabelPlace place, bool shown) override;
    void showPoints(const std::string& green, const std::string& red) override;
    void showClock(const std::string& minutes, const std::string& seconds,
                   int minutesLeft) override;
    void showStopNotice(match::Cell colour, bool shown) override;
    void showGameOver(match::MatchResult result) override;
    // Tells a screen reader of the move in a sentence.
    void reportMove(const match::MoveReport& move) override;

    // Shows, hides, enables and disables the controls as the game's screen
    // state says, and fits the board area.
    void showScreen(const match::Game& game);

private:
    // The table's cells and the one under the keyboard cursor told to a
    // screen reader, when what they read has changed.
    void readTable(const match::Game& game);

    MainStage& m_stage;
    std::function<GameOverDialog&()> m_gameOver;
    // What the status panel's marks follow, as last shown.
    bool m_marked = false;
    StatusMarks::Shown m_marksShown;
    // Whether each colour's stop has been told to a screen reader.
    bool m_greenStopSaid = false;
    bool m_redStopSaid = false;
    std::optional<TableReadingSource> m_readingSource;
    QString m_reading;
    int m_cursor = -1;
};

}  // namespace shell
