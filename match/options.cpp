// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/options.h"

#include "match/game.h"
#include "match/match_clock.h"
#include "match/reset.h"
#include "match/sound.h"
#include "match/table_drawing.h"

namespace match {

namespace {

// The bar position of a time setting; none for a setting the bar cannot show
// (a settings file may hold 2, 4, 6 or 8 minutes).
int timePositionOf(std::uint8_t timeSetting) {
    for (int position = 0; position <= 5; ++position) {
        if (timeSettingAt(position) == timeSetting) {
            return position;
        }
    }
    return -1;
}

// Setting a bar from code runs its change handler only when the position
// changes.
void moveTimeBar(Game& game, int position) {
    if (position >= 0 && position != game.panels.timePosition) {
        timeBarMoved(game, position);
    }
}

void moveSizeBar(Game& game, int position) {
    if (position != game.panels.sizePosition) {
        tableSizeBarMoved(game, position);
    }
}

void fitTable(Game& game) {
    if (againstComputer(game.settings.gameMode)) {
        game.settings.tableSize = 7;
    }
    fitBoardArea(game);
}

}  // namespace

void timeBarMoved(Game& game, int position) {
    game.panels.timePosition = position;
    game.settings.timeSetting = timeSettingAt(position);
}

void tableSizeBarMoved(Game& game, int position) {
    game.panels.sizePosition = position;
    game.settings.tableDirty = true;
    const auto size = static_cast<std::uint8_t>(position + 5);
    // The size changes only while no match runs (during a match the bar is
    // only put back to the table's own size), so the table is empty: setting
    // its cells up for the new size now keeps the ring beyond a smaller table
    // blocked for every tick until OK draws it afresh.
    if (size != game.settings.tableSize) {
        game.settings.tableSize = size;
        game.board.reset(size);
    }
}

void choosePlayers(Game& game, bool onePlayer) {
    PanelChoices& p = game.panels;
    p.onePlayerTicked = onePlayer;
    p.twoPlayersTicked = !onePlayer;
    p.strengthShown = onePlayer;
}

void chooseStrength(Game& game, GameMode strength) {
    game.panels.strength = strength;
}

void chooseTableStyle(Game& game, TableStyle style) {
    game.settings.tableStyle = style;
}

void tickBox(Game& game, OptionBox box, bool ticked) {
    PanelChoices& p = game.panels;
    switch (box) {
        case OptionBox::Sound:
            game.settings.sound = ticked;
            break;
        case OptionBox::Music:
            game.settings.music = ticked;
            break;
        case OptionBox::MediaSound:
            p.mediaSoundTicked = ticked;
            break;
        case OptionBox::MediaMusic:
            p.mediaMusicTicked = ticked;
            break;
        case OptionBox::VariedColours:
            p.variedColoursTicked = ticked;
            break;
        case OptionBox::AnimatedWindows:
            p.animatedWindowsTicked = ticked;
            break;
        case OptionBox::MarkedRed:
            p.markedRedTicked = ticked;
            break;
        case OptionBox::CellNames:
            p.cellNamesTicked = ticked;
            break;
    }
    if (ticked && (box == OptionBox::Sound || box == OptionBox::Music)) {
        prepareSound(game);
    }
}

void openOptions(Game& game) {
    Screen& screen = game.screen;
    PanelChoices& p = game.panels;
    const bool matchRunning = game.state.matchRunning;
    playEffect(game, Effect::Click);
    screen.optionsEnabled = false;
    screen.startEnabled = false;
    if (matchRunning) {
        screen.mediaPanelOpen = true;
        screen.abortEnabled = false;
        p.mediaSoundTicked = game.settings.sound;
        p.mediaMusicTicked = game.settings.music;
    } else {
        screen.optionsPanelOpen = true;
        if (musicOn(game)) {
            game.audio.stopMatchMusic();
            game.audio.playOptionsMusic();
        }
    }
    p.musicWasOn = game.settings.music;
    choosePlayers(game, againstComputer(game.settings.gameMode));
    if (againstComputer(game.settings.gameMode)) {
        p.strength = game.settings.gameMode;
    }
    moveTimeBar(game, timePositionOf(game.settings.timeSetting));
    moveSizeBar(game, game.settings.tableSize - 5);
}

void applyOptions(Game& game) {
    PanelChoices& p = game.panels;
    playEffect(game, Effect::Click);
    game.screen.optionsPanelOpen = false;
    game.screen.startEnabled = true;
    if (p.twoPlayersTicked) {
        game.settings.gameMode = GameMode::TwoPlayers;
    }
    if (p.onePlayerTicked) {
        game.settings.gameMode = p.strength;
        game.settings.tableDirty = true;
    }
    // The board area always follows the table: More may have changed the
    // size while the options panel was still sliding in.
    fitTable(game);
    resetForNewMatch(game);
    if (!game.settings.music && !game.mediaMissing && p.musicWasOn) {
        game.audio.stopOptionsMusic();
    }
    game.screen.optionsEnabled = true;
}

void openMoreOptions(Game& game, bool optionsPanelArrived) {
    PanelChoices& p = game.panels;
    playEffect(game, Effect::Click);
    if (optionsPanelArrived) {
        p.moreOptionsShown = true;
    }
    if (p.onePlayerTicked) {
        moveSizeBar(game, 2);
    }
    p.sizeGroupShown = !p.onePlayerTicked;
}

void applyMoreOptions(Game& game) {
    const PanelChoices& p = game.panels;
    playEffect(game, Effect::Click);
    game.panels.moreOptionsShown = false;
    game.settings.animatedWindows = p.animatedWindowsTicked;
    game.settings.variedColours = p.variedColoursTicked;
    game.settings.markedRed = p.markedRedTicked;
    game.settings.cellNames = p.cellNamesTicked;
    game.settings.tableSize = static_cast<std::uint8_t>(p.sizePosition + 5);
    fitBoardArea(game);
    drawTable(game, TableDrawing::Bare);
    if (game.settings.tableStyle == TableStyle::Default) {
        resetForNewMatch(game);
    }
}

void applyMediaPanel(Game& game) {
    const PanelChoices& p = game.panels;
    game.screen.mediaPanelOpen = false;
    game.screen.optionsEnabled = true;
    game.screen.abortEnabled = true;
    game.settings.sound = p.mediaSoundTicked;
    game.settings.music = p.mediaMusicTicked;
    prepareSound(game);
    if (game.mediaMissing) {
        return;
    }
    if (game.settings.music && !p.musicWasOn) {
        game.audio.playMatchMusic();
    }
    if (!game.settings.music && p.musicWasOn) {
        game.audio.stopMatchMusic();
    }
}

}  // namespace match
