// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/data_folder_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "shell/data/printable_name.h"

namespace shell {

namespace {

// What a writer killed half-way left beside the file it was writing; only
// the folder's owner may tell that no write of its own is under way.
void removeLeftParts(const QString& folder) {
    for (const QString& sub : {QString(), QStringLiteral("records")}) {
        QDir dir(folder + sub);
        for (const QString& name :
             dir.entryList({QStringLiteral("*.part-*")}, QDir::Files | QDir::Hidden)) {
            QFile::remove(dir.filePath(name));
        }
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : m_lock(QDir(folder).filePath(QStringLiteral("quellinor.lock"))) {
    QDir().mkpath(folder);
    // Only a lock whose process is gone is stale, however old it is: a game
    // may run for days.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0)) {
        removeLeftParts(QDir(folder).path() + QLatin1Char('/'));
    } else {
        m_takenByAnother = m_lock.error() == QLockFile::LockFailedError;
        QString host;
        QString application;
        if (!m_takenByAnother || !m_lock.getLockInfo(&m_owner, &host, &application)) {
            m_owner = 0;
        }
    }
}

QString folderTakenLine(const QString& folder) {
    //: An error line at the start of a second game. %1 is a folder.
    return QCoreApplication::translate(
               "shell::DataFolderLock",
               "another Quellinor is playing with the files in %1; this one ends here")
        .arg(printableName(folder));
}

}  // namespace shell
