// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data room: finds the game's folders and reads and writes its files.

#pragma once

#include <QString>
#include <optional>

namespace shell {

// The program's folder with exactly one trailing separator; every file of the
// game lies below it.
QString withTrailingSeparator(const QString& folder);
QString programFolder();

// The path of a file given relative to the program's folder, such as
// "Data/quellinor.cfg". Each name along the way matches an existing entry
// without regard to letter case ("DATA" finds a folder spelt "Data"); names
// that do not exist yet keep the spelling given.
QString resolvePath(const QString& appDir, const QString& relative);

// Whether the game keeps what it writes in the program's Data folder ("Data"
// in any letter case): while that folder is writable, or while it is missing
// and the program's folder is writable. Otherwise (a system-wide install,
// where the program's files belong to the system) it writes into the user's
// folders. A folder counts as writable only when the system lets us write
// into it and its permission bits also allow it for our user, so that a
// folder made read-only stays unwritten for root as well.
bool keepsDataInProgramFolder(const QString& appDir);

// Where the game keeps a settings file of the given name: in the program's
// Data folder (see keepsDataInProgramFolder), the folder and the file found
// in any letter case, or else in the user's configuration folder:
// $XDG_CONFIG_HOME/quellinor/, or ~/.config/quellinor/ when that variable is
// unset, empty or not an absolute path.
QString settingsFolderFile(const QString& appDir, const QString& name);

// Where the game keeps the matches it remembers, with a trailing separator:
// the program's Data folder (see keepsDataInProgramFolder), or else
// $XDG_DATA_HOME/quellinor/, or ~/.local/share/quellinor/ when that variable
// is unset, empty or not an absolute path.
QString userDataFolder(const QString& appDir);

// When the program's Data folder holds the game's files (the settings, the
// kept match, the records) but can no longer be written, so that the game
// keeps them in the user's folders from now on: the line that names both,
// for the player to be told once at the start. Nothing otherwise, such as
// for a system-wide install, whose Data folder holds only the sounds.
std::optional<QString> dataFolderMovedLine(const QString& appDir);

// Whether the file can be opened for reading.
bool fileReadable(const QString& path);

}  // namespace shell
