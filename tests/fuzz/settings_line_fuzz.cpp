// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the reader of the settings file's line with libFuzzer under
// AddressSanitizer and UndefinedBehaviorSanitizer. Whatever the bytes, the
// reader must not crash, and a line it accepts must give settings the game
// can play with, which write back to a line that reads as the same settings
// (no style ticked is written as Default).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/data/settings_line.h"

namespace {

using match::GameMode;
using match::Settings;
using match::TableStyle;

[[noreturn]] void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "settings line fuzz: %s for input \"%.*s\"\n", what,
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

bool playable(const Settings& s) {
    const bool mode = s.gameMode == GameMode::TwoPlayers || s.gameMode == GameMode::Easy ||
                      s.gameMode == GameMode::Normal || s.gameMode == GameMode::Hard;
    const bool size = s.tableSize >= 5 && s.tableSize <= 7;
    const bool time = (s.timeSetting >= 1 && s.timeSetting <= 8) || s.timeSetting == 10 ||
                      s.timeSetting == match::kNoTimeLimit;
    const bool style = s.tableStyle == TableStyle::None || s.tableStyle == TableStyle::Default ||
                       s.tableStyle == TableStyle::Holed || s.tableStyle == TableStyle::Mystic;
    return mode && size && time && style && !s.tableDirty;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto parsed = shell::parseSettingsLine(input);
    // Only the first eight characters count.
    if (parsed != shell::parseSettingsLine(input.substr(0, 8))) {
        fail("the characters after the eighth changed the result", input);
    }
    if (!parsed) {
        return 0;
    }
    if (!playable(*parsed)) {
        fail("accepted settings the game cannot play", input);
    }
    const std::string line = shell::formatSettingsLine(*parsed);
    if (line.size() != 8) {
        fail("the written line is not eight characters", input);
    }
    Settings expected = *parsed;
    if (expected.tableStyle == TableStyle::None) {
        expected.tableStyle = TableStyle::Default;
    }
    const auto reread = shell::parseSettingsLine(line);
    if (!reread) {
        fail("the written line does not read back", input);
    }
    if (*reread != expected) {
        fail("the written line reads back as other settings", input);
    }
    if (shell::formatSettingsLine(*reread) != line) {
        fail("writing the settings read back gives another line", input);
    }
    return 0;
}
