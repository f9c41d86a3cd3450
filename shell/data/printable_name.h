// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace shell {

// A file's name as it may be printed to a terminal: every control character
// (escapes that would retitle or clear it, line breaks) written as \xNN, and
// a backslash as \\ so that the form reads back one way.
QString printableName(const QString& name);

// One line on standard error, after the program's name ("quellinor: ").
void sayLine(const QString& line);

}  // namespace shell
