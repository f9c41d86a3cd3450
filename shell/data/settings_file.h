// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "match/settings.h"
#include "shell/data/settings_line.h"

namespace shell {

// The settings of a first run (before start-up puts a game against the
// computer on the 7 x 7 table): the computer at "Easy", 6 x 6, untimed, sound on, music off,
// plain colours, animated windows, the Default table.
match::Settings defaultSettings();

// Where the settings file lives: Data/quellinor.cfg in the program's folder
// ("Data" in any letter case) while that folder is writable, or while it is
// missing and the program's folder is writable. Otherwise (a system-wide
// install, where the program's files belong to the system) the same file in
// the user's configuration folder: $XDG_CONFIG_HOME/quellinor/quellinor.cfg,
// or ~/.config/quellinor/quellinor.cfg when that variable is unset, empty or
// not an absolute path.
QString settingsFilePath(const QString& appDir);

// The file's settings, or the defaults when it is missing or unreadable
// (a line says why, unless it is missing), in which case its folder is
// created for the write at quit.
match::Settings readSettingsFile(const QString& appDir);

// Replaces the file whole (writeFileWhole), so that a crash or a full disk
// never leaves it torn; a failure leaves the old file and says a line.
bool writeSettingsFile(const QString& appDir, const match::Settings& settings);

}  // namespace shell
