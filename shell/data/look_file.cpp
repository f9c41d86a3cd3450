// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/look_file.h"

#include <QFile>
#include <QSaveFile>

#include "shell/data/data_folder.h"

namespace shell {

namespace {

// Each choice the file holds: its line's name and the setting it keeps.
struct LookChoice {
    const char* name;
    bool match::Settings::*setting;
};
constexpr LookChoice kChoices[] = {{"marked-red", &match::Settings::markedRed},
                                   {"cell-names", &match::Settings::cellNames}};

// More than the file ever holds; what lies beyond is not read.
constexpr qint64 kMostBytes = 4096;

}  // namespace

QString lookFilePath(const QString& appDir) {
    return settingsFolderFile(appDir, QStringLiteral("quellinor-look.cfg"));
}

match::Settings readLookFile(const QString& appDir, match::Settings settings) {
    for (const LookChoice& choice : kChoices) {
        settings.*choice.setting = false;
    }
    QFile file(lookFilePath(appDir));
    if (!file.open(QIODevice::ReadOnly)) {
        return settings;
    }
    for (const QByteArray& line : file.read(kMostBytes).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        for (const LookChoice& choice : kChoices) {
            if (equals >= 0 && line.left(equals).trimmed() == choice.name) {
                settings.*choice.setting = line.mid(equals + 1).trimmed() == "1";
            }
        }
    }
    return settings;
}

void writeLookFile(const QString& appDir, const match::Settings& settings) {
    QSaveFile file(lookFilePath(appDir));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    for (const LookChoice& choice : kChoices) {
        file.write(QByteArray(choice.name) + (settings.*choice.setting ? "=1\n" : "=0\n"));
    }
    file.commit();
}

}  // namespace shell
