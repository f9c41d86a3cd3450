// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/match_files.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <tuple>
#include <variant>

#include "shell/data/data_folder.h"
#include "shell/data/file_reading.h"
#include "shell/data/printable_name.h"

namespace shell {

namespace {

// More records ending in one second than anyone plays: past that, the
// folder is taken to be broken rather than tried for ever.
constexpr int kMostRecordsASecond = 1000;

// The date and time that name the files; each field is written at its full
// width, so the stamps are all as long as the format.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd-HHmmss");

QString stamp(const QDateTime& when) {
    return when.toString(kStampFormat);
}

// A record's name without ".txt" as its stamp and its number: 1 for none,
// n for "-n".
std::tuple<QString, qulonglong> stampAndNumber(const QString& name) {
    const qsizetype length = kStampFormat.size();
    if (name.size() > length + 1) {
        return {name.left(length), name.mid(length + 1).toULongLong()};
    }
    return {name, 1};
}

// Records are named by their date and time, and nothing else counts as one:
// a note left in the folder never becomes the latest match.
bool stampNamed(const QString& baseName) {
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}-\\d{6}(-[1-9]\\d{0,8})?$"));
    return form.match(baseName).hasMatch();
}

QString keptMatchFile(const QString& appDir) {
    return userDataFolder(appDir) + QStringLiteral("kept-match.txt");
}

QString resumedMatchFile(const QString& appDir) {
    return userDataFolder(appDir) + QStringLiteral("kept-match.resumed.txt");
}

bool exists(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

std::variant<std::string, ReadRefusal> readWhole(const QString& path) {
    auto read = readPlainFile(path, kLongestDataFile);
    if (auto* refusal = std::get_if<ReadRefusal>(&read)) {
        return *refusal;
    }
    return std::get<QByteArray>(read).toStdString();
}

}  // namespace

QString recordsFolder(const QString& appDir) {
    return userDataFolder(appDir) + QStringLiteral("records/");
}

std::optional<QString> writeMatchRecord(const QString& appDir, const match::MatchRecord& record,
                                        const QDateTime& when, const FileCalls& calls) {
    const QString base = recordsFolder(appDir) + stamp(when);
    const QByteArray text = QByteArray::fromStdString(match::formatRecord(record));
    QString path = base + QStringLiteral(".txt");
    WriteResult result;
    // Created under a name no file had, so that two games ending in the same
    // second each keep their own; a link under the name is passed over too.
    for (int n = 2; n <= kMostRecordsASecond; ++n) {
        result = writeFileWhole(path, text, Placing::CreateNew, calls);
        if (result.error != EEXIST && result.error != WriteResult::kIsLink) {
            break;
        }
        path = base + QStringLiteral("-%1.txt").arg(n);
    }
    if (result.written()) {
        return std::nullopt;
    }
    const QString line = writeFailureLine(path, result);
    sayLine(line);
    return line;
}

std::vector<match::MatchSummary> readMatchSummaries(const QString& appDir) {
    std::vector<match::MatchSummary> summaries;
    for (const QString& path : recordFilesOldestFirst(appDir)) {
        const auto record = readMatchRecord(path);
        if (const auto* error = std::get_if<match::RecordError>(&record)) {
            //: An error line. %1 is a file, %2 a line number in it, %3 what is
            //: wrong there (in English, as the record's reader tells it).
            sayLine(QCoreApplication::translate("shell::MatchFiles",
                                                "passing over the record %1: line %2: %3")
                        .arg(printableName(path))
                        .arg(error->line)
                        .arg(QString::fromStdString(error->reason)));
            continue;
        }
        if (const auto summary = match::summarise(std::get<match::MatchRecord>(record))) {
            summaries.push_back(*summary);
        } else {
            //: An error line. %1 is a file.
            sayLine(QCoreApplication::translate(
                        "shell::MatchFiles", "passing over the record %1: its result is not told")
                        .arg(printableName(path)));
        }
    }
    return summaries;
}

QStringList recordFilesOldestFirst(const QString& appDir) {
    QFileInfoList files = QDir(recordsFolder(appDir))
                              .entryInfoList({QStringLiteral("*.txt")}, QDir::Files | QDir::System);
    files.removeIf([](const QFileInfo& file) { return !stampNamed(file.completeBaseName()); });
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return stampAndNumber(a.completeBaseName()) < stampAndNumber(b.completeBaseName());
    });
    QStringList paths;
    for (const QFileInfo& file : files) {
        paths << file.filePath();
    }
    return paths;
}

std::optional<QString> latestMatchRecord(const QString& appDir) {
    const QStringList files = recordFilesOldestFirst(appDir);
    return files.isEmpty() ? std::nullopt : std::optional(files.last());
}

std::variant<match::MatchRecord, match::RecordError> readMatchRecord(const QString& path,
                                                                     Links links) {
    const auto read = readPlainFile(path, kLongestDataFile, links);
    if (const auto* refusal = std::get_if<ReadRefusal>(&read)) {
        return match::RecordError{0, refusal->reason().toStdString()};
    }
    return match::parseRecord(std::get<QByteArray>(read).toStdString());
}

bool clearMatchRecords(const QString& appDir, const QDateTime& when) {
    QDir records(recordsFolder(appDir));
    const QString aside = userDataFolder(appDir) + QStringLiteral("cleared-records/") + stamp(when);
    bool allMoved = true;
    for (const QString& name :
         records.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::System, QDir::Name)) {
        allMoved = QDir().mkpath(aside) &&
                   QFile::rename(records.filePath(name), aside + QLatin1Char('/') + name) &&
                   allMoved;
    }
    return allMoved;
}

bool writeKeptMatch(const QString& appDir, const match::KeptMatch& kept, const FileCalls& calls) {
    const QString path = keptMatchFile(appDir);
    const WriteResult result = writeFileWhole(
        path, QByteArray::fromStdString(match::formatKeptMatch(kept)), Placing::Replace, calls);
    if (!result.written()) {
        sayLine(writeFailureLine(path, result));
        return false;
    }
    // Kept anew: the copy it was resumed from has had its day.
    letGoOfResumedMatch(appDir, calls);
    return true;
}

void letGoOfResumedMatch(const QString& appDir, const FileCalls& calls) {
    const QString path = resumedMatchFile(appDir);
    if (calls.unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        //: An error line. %1 is a file, %2 why it could not be removed.
        sayLine(QCoreApplication::translate(
                    "shell::MatchFiles",
                    "%1 could not be removed: %2; the same match will come back at the next start")
                    .arg(printableName(path), WriteResult{errno}.reason()));
    }
}

std::optional<match::KeptMatch> takeKeptMatch(const QString& appDir, const QDateTime& when,
                                              const FileCalls& calls) {
    const QString kept = keptMatchFile(appDir);
    const QString resumed = resumedMatchFile(appDir);
    // The match stays on the disk, moved aside, until it ends or is kept
    // again: a crash or a kill while it is played loses nothing. When it
    // cannot be moved aside it is not resumed at all, or it would come
    // back (and be recorded again) at every start.
    if (exists(kept) && calls.rename(QFile::encodeName(kept).constData(),
                                     QFile::encodeName(resumed).constData()) != 0) {
        //: An error line at the start. %1 is a file, %2 why it could not be moved.
        sayLine(QCoreApplication::translate(
                    "shell::MatchFiles",
                    "the kept match %1 could not be moved aside (%2); it is not resumed")
                    .arg(printableName(kept), WriteResult{errno}.reason()));
        return std::nullopt;
    }
    if (!exists(resumed)) {
        return std::nullopt;
    }
    const auto text = readWhole(resumed);
    const auto* read = std::get_if<std::string>(&text);
    std::optional<match::KeptMatch> match = read ? match::parseKeptMatch(*read) : std::nullopt;
    if (match) {
        return match;
    }
    const QString aside =
        userDataFolder(appDir) + QStringLiteral("kept-match.unreadable-%1.txt").arg(stamp(when));
    calls.rename(QFile::encodeName(resumed).constData(), QFile::encodeName(aside).constData());
    const QString why =
        read ? QCoreApplication::translate("shell::MatchFiles", "it is no match the game can play")
             : std::get<ReadRefusal>(text).reason();
    //: An error line at the start. %1 is a file, %2 why it could not be read.
    sayLine(
        QCoreApplication::translate("shell::MatchFiles",
                                    "the kept match could not be read (%2); it was set aside as %1")
            .arg(printableName(aside), why));
    return std::nullopt;
}

}  // namespace shell
