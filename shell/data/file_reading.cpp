// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "shell/data/printable_name.h"

namespace shell {

namespace {

// Closes the descriptor on every way out.
class OpenFile {
public:
    // Takes the result of open as it is, a failure included; the caller checks fd() before using
    // it.
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor twice, the second time perhaps after its number had
    // gone to another file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

QString linkRefusedReason() {
    return QCoreApplication::translate("shell::FileAccess",
                                       "it is a link, which the game does not follow");
}

QString notPlainFileReason() {
    return QCoreApplication::translate("shell::FileAccess", "it is not a plain file");
}

// ENOENT also comes when a folder on the way to the file does not exist.
bool ReadRefusal::missing() const {
    return kind == Kind::CannotOpen && error == ENOENT;
}

QString ReadRefusal::reason() const {
    switch (kind) {
        case Kind::IsLink:
            return linkRefusedReason();
        case Kind::NotPlainFile:
            return notPlainFileReason();
        case Kind::TooLong:
            //: %1 is a number of bytes.
            return QCoreApplication::translate("shell::FileAccess", "it is longer than %1 bytes")
                .arg(limit);
        // The only kind explained by errno, so the system's own text is used below.
        case Kind::CannotOpen:
            break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

std::variant<QByteArray, ReadRefusal> readPlainFile(const QString& path, qint64 limit,
                                                    Links links) {
    using Kind = ReadRefusal::Kind;
    // O_NOFOLLOW concerns only the last name of the path; links among the folders above it are
    // still followed. O_NOCTTY keeps a terminal opened by mistake from becoming the process's
    // controlling one.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const OpenFile file(::open(QFile::encodeName(path).constData(), flags));
    if (file.fd() < 0) {
        return ReadRefusal{errno == ELOOP ? Kind::IsLink : Kind::CannotOpen, errno, 0};
    }
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return ReadRefusal{Kind::NotPlainFile, 0, 0};
    }
    QByteArray bytes;
    // The spare byte lets the end show without growing the buffer, or shows that the limit is
    // passed. With a limit of 100, a file of 40 bytes gets 41: one read takes 40, the next returns
    // 0. A file of 500 gets 101, and filling them proves it too long.
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(limit + 1, info.st_size + 1)));
    qsizetype done = 0;
    for (;;) {
        // Must come before the read: with no room left, read would be asked for 0 bytes and its 0
        // would look like the end of the file. Growth always adds room, as from 41 to 83 bytes
        // under a limit of 100.
        if (done == bytes.size()) {
            if (done > limit) {
                return ReadRefusal{Kind::TooLong, 0, limit};
            }
            // The file grew since fstat: room for more, up to the limit + 1.
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(limit + 1, 2 * done + 1)));
        }
        const ssize_t n =
            ::read(file.fd(), bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        // A signal came before any byte was read, so the same read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // A read that fails midway gives up the bytes already read; a partial file is never
            // returned.
            return ReadRefusal{Kind::CannotOpen, errno, 0};
        }
        if (n == 0) {
            break;
        }
        done += n;
    }
    // Cuts off the room that was not filled, at least the spare byte.
    bytes.resize(done);
    return bytes;
}

QString readRefusalLine(const QString& path, const ReadRefusal& refusal) {
    //: An error line. %1 is a file, %2 why it was not read.
    return QCoreApplication::translate("shell::FileAccess", "%1 was not read: %2")
        .arg(printableName(path), refusal.reason());
}

}  // namespace shell
