// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <functional>

namespace shell {

// The system calls the game's files are written, moved and removed with.
// The game uses the system's own; a test hands in calls that fail where it
// wants (a short write, a full disk, a refused open, rename or removal).
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* bytes, size_t count)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(const char* path)> unlink;
};
const FileCalls& systemFileCalls();

// Over an existing file, or only where no file or link of that name exists
// (a record never takes the place of another).
enum class Placing { Replace, CreateNew };

// What became of a write: the errno of the step that failed, 0 when the
// file is whole in its place. kIsLink and kNotPlainFile are ours: a link or
// a folder stands where the file should be, and it is left alone.
struct WriteResult {
    static constexpr int kIsLink = -1;
    static constexpr int kNotPlainFile = -2;
    int error = 0;

    bool written() const { return error == 0; }
    // Why, in the player's language.
    QString reason() const;
};

// Writes the bytes into a new file beside path (created exclusively, so no
// link is followed), checks that every byte went out, flushes it to the
// disk and only then puts it in place in one step: renamed over the old
// file, or linked under the name when that is new. On any failure the new
// file goes and the old one stays as it was. The folder is made first.
WriteResult writeFileWhole(const QString& path, const QByteArray& bytes,
                           Placing placing = Placing::Replace,
                           const FileCalls& calls = systemFileCalls());

// The line that tells of a failed write, the file named.
QString writeFailureLine(const QString& path, const WriteResult& result);

}  // namespace shell
