// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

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

// Whether the file can be opened for reading.
bool fileReadable(const QString& path);

}  // namespace shell
