// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

#include "shell/data/data_folder.h"

namespace shell {

namespace {

const QString kFile = QStringLiteral("Data/quellinor.cfg");

bool inOurGroups(gid_t group) {
    if (group == ::getegid()) {
        return true;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// The system's answer covers read-only mounts, ACLs and ordinary users. Root
// passes it whatever the permission bits say, so for root the bits of its
// class (owner, group or others) must allow writing as well: a folder that an
// administrator made read-only is not written into.
bool folderWritable(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return false;
    }
    if (::geteuid() != 0) {
        return true;
    }
    const mode_t bit = info.st_uid == 0 ? S_IWUSR : inOurGroups(info.st_gid) ? S_IWGRP : S_IWOTH;
    return (info.st_mode & bit) != 0;
}

QString userConfigFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base =
        QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.config");
    return withTrailingSeparator(base) + QStringLiteral("quellinor/");
}

}  // namespace

QString settingsFilePath(const QString& appDir) {
    const QString data = resolvePath(appDir, QStringLiteral("Data"));
    const bool inProgramFolder =
        QFileInfo::exists(data) ? folderWritable(data) : folderWritable(appDir);
    return inProgramFolder ? resolvePath(appDir, kFile)
                           : userConfigFolder() + QStringLiteral("quellinor.cfg");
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
