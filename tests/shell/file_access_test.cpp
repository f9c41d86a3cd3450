// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "shell/data/file_reading.h"
#include "shell/data/file_writing.h"
#include "shell/data/look_file.h"
#include "shell/data/match_files.h"
#include "shell/data/printable_name.h"
#include "shell/data/settings_file.h"

namespace {

using shell::FileCalls;

// Tests how the game's files are written, read and named when the disk, the file system or a
// planted link gets in the way. Writing is driven through a table of system calls, in which a case
// replaces one call with a failing one. Reading is tried on real FIFOs, devices and links, first
// with the plain reader and then through the settings, look, match and record functions. The
// helpers here store a file, read it back and make links; a file that cannot be opened reads as
// "(none)", which no test stores.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The file is closed when the helper returns, so the bytes are in place for the next call. A
// failed open is recorded as a test failure, but the caller runs on, as the ASSERT leaves this
// function only.
void store(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// symlink does not ask whether the target exists, so this also makes dangling links. It gives
// false when the name is already taken.
bool makeLink(const QString& target, const QString& name) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) ==
           0;
}

// Each step of a write failing as a disk or a file system fails: the old
// file stays whole, the reason is told, and no part of the new one is left.
TEST(FileWriting, AFailedStepLeavesTheOldFileAndSaysWhy) {
    // Builds a replacement that fails as a POSIX call does, with errno set and -1 returned. Taking
    // any arguments lets the same one replace open, write, fsync or rename in spite of their
    // different parameters.
    const auto failing = [](int error) {
        return [error](auto...) {
            errno = error;
            return -1;
        };
    };
    struct Case {
        const char* name;
        // Replaces one call in the table and leaves the others real, so that the write gets as far
        // as the chosen step before it fails.
        std::function<void(FileCalls&)> breakIt;
        int error;
    };
    // A write that returns 0 sets no errno, yet its row expects ENOSPC: the writer has to supply
    // that reason itself and must not retry forever.
    const Case cases[] = {
        {"refused at open", [&](FileCalls& c) { c.open = failing(EACCES); }, EACCES},
        {"a full disk at the first write", [&](FileCalls& c) { c.write = failing(ENOSPC); },
         ENOSPC},
        {"a short write, then a full disk",
         [](FileCalls& c) {
             // The first call really writes 3 bytes, "the" of "the new one", and reports 3. That
             // is no error, so the writer has to come back with the rest, and this second call
             // meets the full disk. The counter lives in the lambda, hence mutable.
             c.write = [calls = 0](int fd, const void* bytes, size_t) mutable -> ssize_t {
                 if (calls++ == 0) {
                     return ::write(fd, bytes, 3);
                 }
                 errno = ENOSPC;
                 return -1;
             };
         },
         ENOSPC},
        {"a write that takes nothing", [](FileCalls& c) { c.write = [](auto...) { return 0L; }; },
         ENOSPC},
        {"the sync", [&](FileCalls& c) { c.fsync = failing(EIO); }, EIO},
        {"the close, as a network file system tells a full disk",
         [&](FileCalls& c) {
             c.close = [](int fd) {
                 ::close(fd);
                 // Set after the real close, which could change errno itself. The descriptor is
                 // closed first so that the test leaks none.
                 errno = EDQUOT;
                 return -1;
             };
         },
         EDQUOT},
        {"the rename", [&](FileCalls& c) { c.rename = failing(EXDEV); }, EXDEV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.txt"));
        store(path, "the old file\n");
        // A fresh table for each case, so that a broken call does not carry over into the next
        // one.
        FileCalls calls = shell::systemFileCalls();
        c.breakIt(calls);
        const shell::WriteResult result =
            shell::writeFileWhole(path, "the new one\n", shell::Placing::Replace, calls);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(contents(path), QByteArray("the old file\n"));
        // The list is compared whole, so a part of the new file listed beside kept.txt fails the
        // test.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("kept.txt")});
        const QString line = shell::writeFailureLine(path, result);
        EXPECT_TRUE(line.startsWith(path + QStringLiteral(" could not be written: ")))
            << line.toStdString();
        EXPECT_TRUE(line.endsWith(QString::fromLocal8Bit(std::strerror(c.error))))
            << line.toStdString();
    }
    // The counterpart with the default calls: the same write does replace the file when no step
    // fails, so the unchanged contents above are due to the failures.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.txt"));
    store(path, "the old file\n");
    EXPECT_TRUE(shell::writeFileWhole(path, "the new one\n").written());
    EXPECT_EQ(contents(path), QByteArray("the new one\n"));
}

// What the reader is handed that is no plain file of the game's size.
TEST(FileReading, TakesOnlyAPlainFileWithinItsLimit) {
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.txt"));
    // Eight bytes: a limit of 8 just admits the file and 7 is one too few, which shows that the
    // limit is inclusive.
    store(plain, "12345678");
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    // Nothing ever opens the other end, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString toZero = folder.filePath(QStringLiteral("zero-link"));
    ASSERT_TRUE(makeLink(QStringLiteral("/dev/zero"), toZero));
    const QString toPlain = folder.filePath(QStringLiteral("plain-link"));
    ASSERT_TRUE(makeLink(plain, toPlain));
    using Kind = shell::ReadRefusal::Kind;
    // The link to /dev/zero stands here twice: followed, it is refused for what it leads to, and
    // with Links::Refuse for being a link, which therefore has to be noticed first. The devices
    // must be refused by their type, not as TooLong, since they have no end to measure.
    const struct {
        QString path;
        qint64 limit;
        shell::Links links;
        std::optional<Kind> refused;
    } cases[] = {
        {plain, 8, shell::Links::Refuse, std::nullopt},
        {plain, 7, shell::Links::Refuse, Kind::TooLong},
        {QStringLiteral("/dev/zero"), 8, shell::Links::Follow, Kind::NotPlainFile},
        {QStringLiteral("/dev/urandom"), 8, shell::Links::Follow, Kind::NotPlainFile},
        {fifo, 8, shell::Links::Follow, Kind::NotPlainFile},  // opened without blocking
        {folder.path(), 8, shell::Links::Follow, Kind::NotPlainFile},
        {toZero, 8, shell::Links::Follow, Kind::NotPlainFile},
        {toZero, 8, shell::Links::Refuse, Kind::IsLink},
        {toPlain, 8, shell::Links::Refuse, Kind::IsLink},
        {toPlain, 8, shell::Links::Follow, std::nullopt},
        {folder.filePath(QStringLiteral("missing")), 8, shell::Links::Follow, Kind::CannotOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto read = shell::readPlainFile(c.path, c.limit, c.links);
        if (!c.refused) {
            // ASSERT rather than EXPECT, because std::get throws when the variant holds the other
            // alternative.
            ASSERT_TRUE(std::holds_alternative<QByteArray>(read));
            EXPECT_EQ(std::get<QByteArray>(read), QByteArray("12345678"));
        } else {
            ASSERT_TRUE(std::holds_alternative<shell::ReadRefusal>(read));
            EXPECT_EQ(std::get<shell::ReadRefusal>(read).kind, *c.refused);
        }
    }
}

// A link planted where the game keeps a file is never written through: the
// file it points to stays as it was, and no file appears where it points.
class PlantedLinks : public ::testing::Test {
protected:
    // Makes Data and records in one call, before each test plants its links there.
    void SetUp() override { QDir(program.path()).mkpath(QStringLiteral("Data/records")); }
    QString appDir() const { return program.path() + QLatin1Char('/'); }
    QString data(const char* name) const {
        return appDir() + QStringLiteral("Data/") + QLatin1String(name);
    }

    QTemporaryDir program;
    // Link targets lie outside the program's folder, so a write that followed a link would show up
    // here.
    QTemporaryDir elsewhere;
};

TEST_F(PlantedLinks, AreNeverWrittenThrough) {
    const QString target = elsewhere.filePath(QStringLiteral("precious.txt"));
    store(target, "not the game's\n");
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"quellinor.cfg", [&] { shell::writeSettingsFile(appDir(), shell::defaultSettings()); }},
        {"quellinor-look.cfg", [&] { shell::writeLookFile(appDir(), shell::defaultSettings()); }},
        {"kept-match.txt", [&] { shell::writeKeptMatch(appDir(), match::KeptMatch{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(makeLink(target, data(c.name)));
        c.write();
        EXPECT_EQ(contents(target), QByteArray("not the game's\n"));
        // The link itself is checked too: replacing it with a new file would also spare the
        // target, but would lose the link.
        EXPECT_EQ(QFileInfo(data(c.name)).symLinkTarget(), target) << "left alone";
    }
    // A dangling link under the next record's name: the record takes the
    // next name, and nothing is made where the link points.
    const QString outside = elsewhere.filePath(QStringLiteral("made-outside.txt"));
    ASSERT_TRUE(makeLink(outside, data("records/2026-12-15-093012.txt")));
    // The time gives the name 2026-12-15-093012, which the dangling link already holds, so the
    // record goes to the same name with -2. The result is false although the record was written,
    // so false does not mean failure here.
    EXPECT_FALSE(shell::writeMatchRecord(appDir(), {{{"red", "Easy"}}, {}},
                                         QDateTime(QDate(2026, 12, 15), QTime(9, 30, 12))));
    EXPECT_FALSE(QFile::exists(outside));
    EXPECT_EQ(contents(data("records/2026-12-15-093012-2.txt")), QByteArray("# red: Easy\n"));
}

// A link, a FIFO or a device where the game reads its own files is passed
// over, with a line: no start blocks on it or fills its memory from it.
TEST_F(PlantedLinks, AndNoDeviceOrFifoIsRead) {
    ASSERT_TRUE(makeLink(QStringLiteral("/dev/zero"), data("quellinor.cfg")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(data("quellinor-look.cfg")).constData(), 0600), 0);
    // The settings read become the starting point for the look file. Defaults at the end therefore
    // show that neither the device nor the FIFO contributed a value.
    EXPECT_EQ(shell::readLookFile(appDir(), shell::readSettingsFile(appDir())),
              shell::defaultSettings());
    ASSERT_EQ(::mkfifo(QFile::encodeName(data("kept-match.txt")).constData(), 0600), 0);
    // The time passed in goes into the name under which the unreadable file is set aside: 9:00
    // becomes 090000.
    EXPECT_EQ(shell::takeKeptMatch(appDir(), QDateTime(QDate(2026, 12, 15), QTime(9, 0))),
              std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(data("kept-match.unreadable-2026-12-15-090000.txt")))
        << "set aside";
    ASSERT_TRUE(makeLink(QStringLiteral("/dev/zero"), data("records/2026-12-15-093012.txt")));
    EXPECT_TRUE(shell::readMatchSummaries(appDir()).empty());
}

// A control character turns into \x and two hex digits, so ESC prints as \x1b. A backslash is
// doubled, which keeps a name that really contains the characters \x1b distinct from an escaped
// ESC. Letters outside ASCII, such as ü, pass unchanged.
TEST(PrintableName, EscapesWhatATerminalWouldObey) {
    EXPECT_EQ(shell::printableName(QStringLiteral("/home/a/records/2026.txt")),
              QStringLiteral("/home/a/records/2026.txt"));
    EXPECT_EQ(shell::printableName(QStringLiteral("/tmp/\x1b]0;owned\x07\x1b[2J.txt")),
              QStringLiteral("/tmp/\\x1b]0;owned\\x07\\x1b[2J.txt"));
    EXPECT_EQ(shell::printableName(QStringLiteral("a\nb\\c")), QStringLiteral("a\\x0ab\\\\c"));
    EXPECT_EQ(shell::printableName(QStringLiteral("Grün")), QStringLiteral("Grün"));
}

}  // namespace
