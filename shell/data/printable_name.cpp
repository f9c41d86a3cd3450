// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/printable_name.h"

#include <cstdio>

namespace shell {

// Makes file names safe to show as visible text and writes message lines to standard error;
// sayLine prints what it is given unchanged, so a name has to go through printableName before it
// is put into a line.
QString printableName(const QString& name) {
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('\\')) {
            shown += QStringLiteral("\\\\");
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            // Two digits are the minimum width: a line feed becomes \x0a, while U+202E, a format
            // character, becomes \x202e.
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

void sayLine(const QString& line) {
    std::fputs(qPrintable(QStringLiteral("quellinor: ") + line + QLatin1Char('\n')), stderr);
}

}  // namespace shell
