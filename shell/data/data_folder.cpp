// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "shell/data/printable_name.h"

namespace shell {

namespace {

// Asks for the effective group separately, because POSIX leaves it open whether getgroups lists
// it.
bool inOurGroups(gid_t group) {
    if (group == ::getegid()) {
        return true;
    }
    // A call with size 0 only counts the groups, so that the second call has room for them. A
    // failure returns -1, which counts as 0 here.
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
    // stat follows links, so a link to a folder is judged by its target. Making a file in a folder
    // takes both write and search permission, and AT_EACCESS asks for the effective user, not the
    // real one.
    if (::stat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return false;
    }
    if (::geteuid() != 0) {
        return true;
    }
    // Only the first class that fits counts, as in the system's own check. For root, a folder of
    // user 1000 with mode 0755, whose group is not ours, is judged by the bit for others and
    // refused.
    const mode_t bit = info.st_uid == 0 ? S_IWUSR : inOurGroups(info.st_gid) ? S_IWGRP : S_IWOTH;
    return (info.st_mode & bit) != 0;
}

}  // namespace

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString programFolder() {
    return withTrailingSeparator(QCoreApplication::applicationDirPath());
}

// Names are appended directly, so appDir must end with a separator. With "DATA" on the disk,
// "Data/quellinor.cfg" first becomes appDir + "DATA/", and the file is then looked for in there.
QString resolvePath(const QString& appDir, const QString& relative) {
    QString path = appDir;
    // Empty parts are dropped, so a leading or doubled slash adds nothing to the path.
    const QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString name = names[i];
        const QDir folder(path);
        // The exact spelling wins over an entry that differs in case, and the folder is listed
        // only when that spelling is absent.
        if (!folder.exists(name)) {
            const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    break;
                }
            }
        }
        path += name;
        // The separator goes only between names, so the result has none at its end.
        if (i + 1 < names.size()) {
            path += QLatin1Char('/');
        }
    }
    return path;
}

bool fileReadable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

bool keepsDataInProgramFolder(const QString& appDir) {
    const QString data = resolvePath(appDir, QStringLiteral("Data"));
    // A Data that exists but is no folder counts as not writable, even when the program's folder
    // is.
    return QFileInfo::exists(data) ? folderWritable(data) : folderWritable(appDir);
}

QString settingsFolderFile(const QString& appDir, const QString& name) {
    if (keepsDataInProgramFolder(appDir)) {
        return resolvePath(appDir, QStringLiteral("Data/") + name);
    }
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable reads as empty, and an empty path is not absolute, so this one test covers
    // unset, empty and relative values.
    const QString base =
        QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.config");
    return withTrailingSeparator(base) + QStringLiteral("quellinor/") + name;
}

// By the time the line is built, Data exists and cannot be written, so userDataFolder gives the
// folder in the user's home or under XDG_DATA_HOME.
std::optional<QString> dataFolderMovedLine(const QString& appDir) {
    const QString data = resolvePath(appDir, QStringLiteral("Data"));
    if (!QFileInfo::exists(data) || folderWritable(data)) {
        return std::nullopt;
    }
    // One of these is enough to tell that the game once wrote here.
    for (const char* name : {"quellinor.cfg", "kept-match.txt", "records"}) {
        if (QFileInfo::exists(resolvePath(appDir, QStringLiteral("Data/") + QLatin1String(name)))) {
            //: A line at the start. %1 is the folder beside the program, %2 the
            //: one in the user's home folder that the game uses instead.
            return QCoreApplication::translate(
                       "shell::DataFolder",
                       "%1 cannot be written: the game keeps its settings and matches in %2, "
                       "and those in %1 are not seen")
                .arg(printableName(QDir(data).path()), printableName(userDataFolder(appDir)));
        }
    }
    return std::nullopt;
}

QString userDataFolder(const QString& appDir) {
    if (keepsDataInProgramFolder(appDir)) {
        // resolvePath leaves the end bare, so the separator is added here for callers that append
        // a file name.
        return withTrailingSeparator(resolvePath(appDir, QStringLiteral("Data")));
    }
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base =
        QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.local/share");
    return withTrailingSeparator(base) + QStringLiteral("quellinor/");
}

}  // namespace shell
