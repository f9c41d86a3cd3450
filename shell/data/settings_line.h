// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "match/settings.h"

// The one line of the settings file, read and written without Qt, so that it
// can be fuzzed on its own. settings_file.h reads and writes the file itself.
namespace shell {

// Reads the first eight characters of a line: game mode, table size - 5, time
// limit ("0" none, "9" ten minutes), sound, music, varied colours, animated
// windows ("1" on, any other digit off) and table style ("0" Default, "1"
// Holed, "2" Mystic, above that none). A line that is shorter, holds a
// non-digit there, or names a game mode or table size that does not exist is
// refused, and the caller falls back to the defaults.
std::optional<match::Settings> parseSettingsLine(std::string_view line);

// The eight digits that parseSettingsLine reads back, without a line break.
// Only the eight stored settings are read or written; tableDirty is not one.
// No style ticked is written as Default.
std::string formatSettingsLine(const match::Settings& settings);

}  // namespace shell
