// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/settings_line.h"

#include <cstddef>
#include <cstdint>

namespace shell {

namespace {

// Converts the settings to and from eight digits, one for each stored setting. The position alone
// tells which setting a digit belongs to, so both functions must keep the same order. For example,
// "21011010" is game mode 2, a table of 6, no time limit, sound and music on, plain colours,
// animated windows and the Default table.
constexpr std::size_t kDigits = 8;

}  // namespace

std::optional<match::Settings> parseSettingsLine(std::string_view line) {
    // Only a shorter line is refused. Whatever follows the eighth character is ignored, which lets
    // the line break that readLine leaves on pass.
    if (line.size() < kDigits) {
        return std::nullopt;
    }
    int digit[kDigits];
    for (std::size_t i = 0; i < kDigits; ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return std::nullopt;
        }
        digit[i] = line[i] - '0';
    }
    // Game modes and table sizes outside the known ones would break the
    // board's ring of blocked cells, so such a file counts as unreadable.
    if (digit[0] < 1 || digit[0] > 4 || digit[1] > 2) {
        return std::nullopt;
    }
    match::Settings s;
    s.gameMode = static_cast<match::GameMode>(digit[0]);
    // The check above leaves 0 to 2, giving tables of 5, 6 or 7.
    s.tableSize = static_cast<std::uint8_t>(digit[1] + 5);
    // Digits 1 to 8 are the minutes themselves; 9 stands for ten, which would otherwise need two
    // characters and shift all that follows.
    s.timeSetting = static_cast<std::uint8_t>(digit[2] == 0   ? match::kNoTimeLimit
                                              : digit[2] == 9 ? 10
                                                              : digit[2]);
    s.sound = digit[3] == 1;
    s.music = digit[4] == 1;
    s.variedColours = digit[5] == 1;
    s.animatedWindows = digit[6] == 1;
    s.tableStyle = digit[7] == 0   ? match::TableStyle::Default
                   : digit[7] == 1 ? match::TableStyle::Holed
                   : digit[7] == 2 ? match::TableStyle::Mystic
                                   : match::TableStyle::None;
    return s;
}

std::string formatSettingsLine(const match::Settings& s) {
    const int time = s.timeSetting == match::kNoTimeLimit ? 0
                     : s.timeSetting == 10                ? 9
                                                          : s.timeSetting;
    const int style = s.tableStyle == match::TableStyle::Mystic  ? 2
                      : s.tableStyle == match::TableStyle::Holed ? 1
                                                                 : 0;
    std::string line;
    // The order here must match digit[0] to digit[7] in parseSettingsLine. The flags are converted
    // to int because the list needs one common type; on becomes 1 and off becomes 0.
    for (int digit : {static_cast<int>(s.gameMode), s.tableSize - 5, time, int{s.sound},
                      int{s.music}, int{s.variedColours}, int{s.animatedWindows}, style}) {
        // Gives a digit only for values from 0 to 9, and nothing here checks that. A tableSize of
        // 7 arrives as 2 and is written as '2'.
        line += static_cast<char>('0' + digit);
    }
    return line;
}

}  // namespace shell
