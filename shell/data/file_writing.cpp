// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/file_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "shell/data/file_reading.h"
#include "shell/data/printable_name.h"

namespace shell {

namespace {

// The name of the file being written, beside the one it is to become: the
// process and a count make it one no other writer uses at the same time.
QByteArray partName(const QByteArray& path) {
    static std::atomic<unsigned> count{0};
    return path + ".part-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(++count);
}

int writeAll(const FileCalls& calls, int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            calls.write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : ENOSPC;  // a write that takes nothing makes no progress
        }
        done += n;
    }
    return 0;
}

// What stands at path: 0 for nothing or a plain file, else why it is left.
int whatStandsThere(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        return 0;
    }
    if (S_ISLNK(info.st_mode)) {
        return WriteResult::kIsLink;
    }
    return S_ISREG(info.st_mode) ? 0 : WriteResult::kNotPlainFile;
}

}  // namespace

const FileCalls& systemFileCalls() {
    static const FileCalls calls{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void* bytes, size_t count) { return ::write(fd, bytes, count); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* from, const char* to) { return ::link(from, to); },
        [](const char* path) { return ::unlink(path); }};
    return calls;
}

QString WriteResult::reason() const {
    if (error == kIsLink) {
        return linkRefusedReason();
    }
    if (error == kNotPlainFile) {
        return notPlainFileReason();
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

WriteResult writeFileWhole(const QString& path, const QByteArray& bytes, Placing placing,
                           const FileCalls& calls) {
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray target = QFile::encodeName(path);
    if (const int standing = whatStandsThere(target);
        standing != 0 && (placing == Placing::Replace || standing == WriteResult::kIsLink)) {
        return {standing};
    }
    const QByteArray part = partName(target);
    const int fd =
        calls.open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return {errno};
    }
    int error = writeAll(calls, fd, bytes);
    if (error == 0 && calls.fsync(fd) != 0) {
        error = errno;
    }
    // A network file system may tell of a full disk only when the file closes.
    if (calls.close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0) {
        const bool placed = placing == Placing::Replace
                                ? calls.rename(part.constData(), target.constData()) == 0
                                : calls.link(part.constData(), target.constData()) == 0;
        if (!placed) {
            error = errno;
        }
    }
    // After a link the part is a second name of the record; after a rename,
    // gone already.
    calls.unlink(part.constData());
    if (error == 0) {
        // The new name itself reaches the disk with its folder.
        const int folder =
            ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return {error};
}

QString writeFailureLine(const QString& path, const WriteResult& result) {
    //: An error line. %1 is a file, %2 why it could not be written.
    return QCoreApplication::translate("shell::FileAccess", "%1 could not be written: %2")
        .arg(printableName(path), result.reason());
}

}  // namespace shell
