// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/settings_file.h"

#include <QDir>
#include <QFileInfo>

#include "shell/data/data_folder.h"
#include "shell/data/file_reading.h"
#include "shell/data/file_writing.h"
#include "shell/data/printable_name.h"

namespace shell {

// Loads the settings from the first line of one small file and writes them back as that line.
// Reading and writing both find the file through settingsFilePath, and a refused line and an
// unread file alike end in defaultSettings.
QString settingsFilePath(const QString& appDir) {
    return settingsFolderFile(appDir, QStringLiteral("quellinor.cfg"));
}

match::Settings defaultSettings() {
    return match::Settings{};
}

match::Settings readSettingsFile(const QString& appDir) {
    std::optional<match::Settings> stored;
    const QString path = settingsFilePath(appDir);
    const auto read = readPlainFile(path, kLongestDataFile);
    if (const auto* bytes = std::get_if<QByteArray>(&read)) {
        // A file without a line break is taken whole. The "\r" that writeSettingsFile puts before
        // the "\n" stays in the text, past the eight characters the parser reads.
        const qsizetype lineEnd = bytes->indexOf('\n');
        stored =
            parseSettingsLine(bytes->left(lineEnd < 0 ? bytes->size() : lineEnd).toStdString());
    } else {
        const ReadRefusal& refusal = std::get<ReadRefusal>(read);
        if (!refusal.missing()) {
            sayLine(readRefusalLine(path, refusal));
        }
        QDir().mkpath(QFileInfo(path).path());
    }
    // A line the parser refused leaves stored empty too, but gives the defaults without a message.
    return stored.value_or(defaultSettings());
}

bool writeSettingsFile(const QString& appDir, const match::Settings& settings) {
    const QString path = settingsFilePath(appDir);
    const WriteResult result =
        writeFileWhole(path, QByteArray::fromStdString(formatSettingsLine(settings) + "\r\n"));
    if (!result.written()) {
        sayLine(writeFailureLine(path, result));
    }
    return result.written();
}

}  // namespace shell
