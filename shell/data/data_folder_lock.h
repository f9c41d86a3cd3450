// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QString>

namespace shell {

// One game at a time owns the data folder: two that wrote the same kept
// match, records and settings would lose each other's. The lock is a file
// in the folder holding the owner's process; a lock left by a process that
// is gone (a crash, a kill) is taken over. Held for the object's life.
// Where no lock can be made at all (a full disk, a folder made read-only)
// the game plays on without one: nothing could be written there anyway.
class DataFolderLock {
public:
    explicit DataFolderLock(const QString& folder);

    // Another game holds the folder.
    bool takenByAnother() const { return m_takenByAnother; }
    // Its process, when the lock names it; else 0.
    qint64 ownerProcess() const { return m_owner; }

private:
    QLockFile m_lock;
    bool m_takenByAnother = false;
    qint64 m_owner = 0;
};

// The line a second game says before it ends, the folder named.
QString folderTakenLine(const QString& folder);

}  // namespace shell
