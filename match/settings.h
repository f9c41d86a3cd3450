// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace match {

// The three table styles; None when the settings ticked no style, which plays
// and draws like Default but shows no caption.
enum class TableStyle : std::uint8_t { None, Default, Holed, Mystic };

// Who plays red. The values are the digits of the settings file; a build
// that knows no "Hard" reads a file with 4 as unreadable and starts from the
// defaults.
enum class GameMode : std::uint8_t { TwoPlayers = 1, Easy = 2, Normal = 3, Hard = 4 };

constexpr bool againstComputer(GameMode mode) {
    return mode != GameMode::TwoPlayers;
}

// The time setting that means an untimed match.
inline constexpr std::uint8_t kNoTimeLimit = 50;

// The choices that shape a match and its look, as read from the settings
// file and the look file and changed in the option panels. The controls of
// the panels only show these.
struct Settings {
    GameMode gameMode = GameMode::Easy;
    std::uint8_t tableSize = 6;               // 5, 6 or 7 cells per side
    std::uint8_t timeSetting = kNoTimeLimit;  // minutes: 1, 3, 5, 7 or 10, or no limit
    bool sound = true;                        // the "Sound" box is ticked
    bool music = false;                       // the "Music" box is ticked
    bool variedColours = false;               // every drawing of a ball takes a random tint
    bool animatedWindows = true;              // panels slide and the window shrinks on quitting
    TableStyle tableStyle = TableStyle::Default;
    bool markedRed = false;   // red's balls carry the mark ring; stored apart from the eight digits
    bool cellNames = false;   // the table's columns and rows are named at its edges; stored so too
    bool tableDirty = false;  // the next reset draws the empty table afresh; never stored

    bool operator==(const Settings&) const = default;
};

}  // namespace match
