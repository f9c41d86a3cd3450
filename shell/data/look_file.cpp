// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/look_file.h"

#include <QList>

#include "shell/data/data_folder.h"
#include "shell/data/file_reading.h"
#include "shell/data/file_writing.h"
#include "shell/data/printable_name.h"

namespace shell {

namespace {

// Each choice the file holds: its line's name and the setting it keeps.
struct LookChoice {
    const char* name;
    bool match::Settings::*setting;
};
constexpr LookChoice kChoices[] = {{"marked-red", &match::Settings::markedRed},
                                   {"cell-names", &match::Settings::cellNames}};

}  // namespace

QString lookFilePath(const QString& appDir) {
    return settingsFolderFile(appDir, QStringLiteral("quellinor-look.cfg"));
}

match::Settings readLookFile(const QString& appDir, match::Settings settings) {
    for (const LookChoice& choice : kChoices) {
        settings.*choice.setting = false;
    }
    const QString path = lookFilePath(appDir);
    const auto read = readPlainFile(path, kLongestDataFile);
    if (const auto* refusal = std::get_if<ReadRefusal>(&read)) {
        if (!refusal->missing()) {
            sayLine(readRefusalLine(path, *refusal));
        }
        return settings;
    }
    for (const QByteArray& line : std::get<QByteArray>(read).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        for (const LookChoice& choice : kChoices) {
            if (equals >= 0 && line.left(equals).trimmed() == choice.name) {
                settings.*choice.setting = line.mid(equals + 1).trimmed() == "1";
            }
        }
    }
    return settings;
}

bool writeLookFile(const QString& appDir, const match::Settings& settings) {
    QByteArray lines;
    for (const LookChoice& choice : kChoices) {
        lines += QByteArray(choice.name) + (settings.*choice.setting ? "=1\n" : "=0\n");
    }
    const QString path = lookFilePath(appDir);
    const WriteResult result = writeFileWhole(path, lines);
    if (!result.written()) {
        sayLine(writeFailureLine(path, result));
    }
    return result.written();
}

}  // namespace shell
