// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_keeping.h"

#include <cstdio>

#include "match/game.h"
#include "match/nearest.h"
#include "match/record_names.h"

namespace match {

namespace {

// A table with no style ticked plays and draws as Default, and is recorded so.
std::string styleOf(TableStyle style) {
    return nameOf(style == TableStyle::None ? TableStyle::Default : style, kStyleNames);
}

// The cells cut out of the table at the opening, "c3 e5", or "none".
std::string holesOf(const Game& game) {
    // The first position in the history is the table before any move or wipe, so a cell changed
    // later cannot alter the list. The history must already hold that position: front() has no
    // answer for an empty one.
    const Board& opening = game.history.positions().front().board;
    const int n = game.settings.tableSize;
    std::string holes;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            if (opening.at(x, y) == Cell::Blocked) {
                holes += (holes.empty() ? "" : " ") + cellText({x, y});
            }
        }
    }
    return holes.empty() ? "none" : holes;
}

// How the match was left decides first: an abandoned match is recorded as such, whatever result
// stands in the state.
std::string resultOf(const MatchState& state, MatchLeft left) {
    if (left == MatchLeft::Abandoned) {
        return "abandoned";
    }
    switch (state.result) {
        case MatchResult::GreenWins:
        case MatchResult::YouWin:
            return "green";
        case MatchResult::RedWins:
        case MatchResult::YouLost:
            return "red";
        // An ended match with no result set is written as "draw" too, through the return below the
        // switch.
        case MatchResult::Draw:
        case MatchResult::None:
            break;
    }
    return "draw";
}

// Counts the board as it stands now, not a position from the history; holes and empty cells count
// for neither side.
std::string pointsOf(const Game& game) {
    int green = 0;
    int red = 0;
    const int n = game.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            green += game.board.at(x, y) == Cell::Green;
            red += game.board.at(x, y) == Cell::Red;
        }
    }
    return std::to_string(green) + "-" + std::to_string(red);
}

// "untimed", or the minutes set and the time left, "5 min, 1:07 left".
std::string clockOf(const Game& game) {
    if (game.settings.timeSetting >= kNoTimeLimit) {
        return "untimed";
    }
    const MatchState& s = game.state;
    char left[32];
    // The seconds go through nearest, as on the shown clock. Two ints of at most 11 characters,
    // the colon and the closing zero need 24 bytes, so the buffer holds any values.
    std::snprintf(left, sizeof left, "%d:%02d", s.clockMinutes, nearest(s.clockSeconds));
    return std::to_string(game.settings.timeSetting) + " min, " + left + " left";
}

}  // namespace

// replayRecord looks up "red", "size", "style" and "holes" by these very names and reads the first
// and third through the same name tables, so a change here must be made there too.
MatchRecord recordOfMatch(const Game& game, const std::string& date, MatchLeft left) {
    return {{{"date", date},
             {"green", "human"},
             {"red", nameOf(game.settings.gameMode, kRedPlayerNames)},
             {"size", std::to_string(game.settings.tableSize)},
             {"style", styleOf(game.settings.tableStyle)},
             {"holes", holesOf(game)},
             {"result", resultOf(game.state, left)},
             {"points", pointsOf(game)},
             {"clock", clockOf(game)}},
            game.history.playedSteps()};
}

}  // namespace match
