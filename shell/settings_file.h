#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "match/settings.h"

namespace shell {

// The eight settings kept between runs, as the settings file line holds them.
struct StoredSettings {
    int gameMode = 2;
    int tableSize = 6;
    int timeSetting = 50;
    bool sound = true;
    bool music = false;
    bool randomColours = false;
    bool animatedWindows = true;
    match::TableStyle tableStyle = match::TableStyle::Default;

    bool operator==(const StoredSettings&) const = default;
};

// The settings of a first run, before a game against the computer forces the
// 7 x 7 table.
StoredSettings defaultSettings();

// Reads the first eight characters of a line: game mode, table size - 5, time
// limit ("0" none, "9" ten minutes), sound, music, random colours, animated
// windows ("1" on, any other digit off) and table style ("0" Default, "1"
// Holed, "2" Mystic, above that none). A line that is shorter, holds a
// non-digit there, or names a game mode or table size that does not exist is
// refused, and the caller falls back to the defaults.
std::optional<StoredSettings> parseSettingsLine(std::string_view line);

// The eight digits that parseSettingsLine reads back, without a line break.
std::string formatSettingsLine(const StoredSettings& settings);

// ReadSettings: the file's settings, or the defaults when it is missing or
// unreadable, in which case its folder is created for the write at quit.
// Playing against the computer always forces the 7 x 7 table.
StoredSettings readSettingsFile(const QString& appDir);

// WriteSettings: replaces the file in one step (a temporary file renamed over
// it), so that a crash or a full disk never leaves it torn. Failure is silent.
void writeSettingsFile(const QString& appDir, const StoredSettings& settings);

}  // namespace shell
