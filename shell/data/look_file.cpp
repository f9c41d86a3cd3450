// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/look_file.h"

#include <QFile>
#include <QSaveFile>

#include "shell/data/data_folder.h"

namespace shell {

namespace {

const QByteArray kMarkedRed = QByteArrayLiteral("marked-red");

// More than the file ever holds; what lies beyond is not read.
constexpr qint64 kMostBytes = 4096;

}  // namespace

QString lookFilePath(const QString& appDir) {
    return settingsFolderFile(appDir, QStringLiteral("quellinor-look.cfg"));
}

match::Settings readLookFile(const QString& appDir, match::Settings settings) {
    settings.markedRed = false;
    QFile file(lookFilePath(appDir));
    if (!file.open(QIODevice::ReadOnly)) {
        return settings;
    }
    for (const QByteArray& line : file.read(kMostBytes).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || line.left(equals).trimmed() != kMarkedRed) {
            continue;
        }
        settings.markedRed = line.mid(equals + 1).trimmed() == "1";
    }
    return settings;
}

void writeLookFile(const QString& appDir, const match::Settings& settings) {
    QSaveFile file(lookFilePath(appDir));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(kMarkedRed + (settings.markedRed ? "=1\n" : "=0\n"));
    file.commit();
}

}  // namespace shell
