// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "shell/data/data_folder.h"

namespace shell {

QString settingsFilePath(const QString& appDir) {
    return settingsFolderFile(appDir, QStringLiteral("quellinor.cfg"));
}

match::Settings defaultSettings() {
    return match::Settings{};
}

match::Settings readSettingsFile(const QString& appDir) {
    std::optional<match::Settings> stored;
    const QString path = settingsFilePath(appDir);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        stored = parseSettingsLine(file.readLine(64).toStdString());
    } else {
        QDir().mkpath(QFileInfo(path).path());
    }
    return stored.value_or(defaultSettings());
}

void writeSettingsFile(const QString& appDir, const match::Settings& settings) {
    QSaveFile file(settingsFilePath(appDir));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(QByteArray::fromStdString(formatSettingsLine(settings) + "\r\n"));
    file.commit();
}

}  // namespace shell
