// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <utility>

#include "match/game.h"
#include "match/match_start.h"
#include "match/turn_controller.h"
#include "render/cell_frame.h"
#include "tests/support/recording_frontend.h"

namespace testing_support {

using Cells = std::initializer_list<std::pair<int, int>>;

// A started match with helpers to click cells and read frames back.
struct MatchFixture : TestGame {
    explicit MatchFixture(int tableSize = 5, match::GameMode gameMode = match::GameMode::TwoPlayers)
        : TestGame(tableSize) {
        game.settings.gameMode = gameMode;
        match::startMatch(game);
        frontend = RecordingFrontend{};
    }

    void put(match::Cell code, Cells cells) {
        for (auto [x, y] : cells) {
            game.board.set(x, y, code);
        }
    }

    // A click in the middle of a cell.
    void click(int x, int y) { match::boardClicked(game, 80 * x - 40, 80 * y - 40); }

    // The shade of the outermost outline of a cell's frame, if any.
    render::Rgb frameAt(int x, int y) const {
        return game.canvas.pixel(80 * (x - 1) + 1, 80 * (y - 1) + 1);
    }

    match::TurnPhase phase() const { return game.state.turnPhase; }
};

inline constexpr render::Rgb kGreenFrame{20, 157, 20};
inline constexpr render::Rgb kRedFrame{185, 20, 20};

}  // namespace testing_support
