/*
 * Keeps the settings as one line of text in the data folder, falling back to the defaults when
 * that line cannot be read or parsed.
 */
#include "shell/settings_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "shell/data_folder.h"

namespace shell {

namespace {

const QString kFile = QStringLiteral("Data/quellinor.cfg");

}  // namespace

match::Settings defaultSettings() {
    return match::Settings{};
}

match::Settings readSettingsFile(const QString& appDir) {
    std::optional<match::Settings> stored;
    QFile file(resolvePath(appDir, kFile));
    if (file.open(QIODevice::ReadOnly)) {
        stored = parseSettingsLine(file.readLine(64).toStdString());
    } else {
        // If the folder already exists, mkdir merely fails and changes nothing.
        QDir().mkdir(resolvePath(appDir, QStringLiteral("Data")));
    }
    match::Settings settings = stored.value_or(defaultSettings());
    // Applied last, so it overrides a stored size as well as the default one.
    if (match::againstComputer(settings.gameMode)) {
        settings.tableSize = 7;
    }
    return settings;
}

void writeSettingsFile(const QString& appDir, const match::Settings& settings) {
    QSaveFile file(resolvePath(appDir, kFile));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(QByteArray::fromStdString(formatSettingsLine(settings) + "\r\n"));
    // Only commit replaces the old file; after a failed write it leaves that file in place.
    file.commit();
}

}  // namespace shell
