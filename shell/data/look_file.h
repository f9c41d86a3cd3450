// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "match/settings.h"

namespace shell {

// The look file, quellinor-look.cfg beside the settings file (see
// settingsFolderFile): how the table's balls are told apart, kept out of the
// settings file, whose eight digits stay as every build has read them. It
// holds one "name=value" line per choice: "marked-red=1" (red's balls
// marked) or "=0", and "cell-names=1" (the cells named at the table's
// edges) or "=0".
QString lookFilePath(const QString& appDir);

// The settings given, with the look file's choices put in: of the lines that
// name a choice the last counts, spaces around the name and the value
// aside, and only "1" turns it on. A missing or unreadable file, or one
// without the line, leaves the choice at its default: off.
match::Settings readLookFile(const QString& appDir, match::Settings settings);

// Replaces the file in one step (a temporary file renamed over it), as the
// settings file is replaced, into a folder that reading the settings file
// made. Failure is silent.
void writeLookFile(const QString& appDir, const match::Settings& settings);

}  // namespace shell
