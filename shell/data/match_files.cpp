// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/match_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <tuple>
#include <variant>

#include "shell/data/data_folder.h"

namespace shell {

namespace {

// Files larger than this are no file of ours.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

// The date and time that name the files; each field is written at its full
// width, so the stamps are all as long as the format.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd-HHmmss");

QString stamp(const QDateTime& when) {
    return when.toString(kStampFormat);
}

// A record's name without ".txt" as its stamp and its number: 1 for none,
// n for "-n". A name of any other form is a stamp of its own.
std::tuple<QString, qulonglong> stampAndNumber(const QString& name) {
    const qsizetype length = kStampFormat.size();
    if (name.size() > length + 1 && name.at(length) == QLatin1Char('-')) {
        bool isNumber = false;
        const qulonglong number = name.mid(length + 1).toULongLong(&isNumber);
        if (isNumber) {
            return {name.left(length), number};
        }
    }
    return {name, 1};
}

QString keptMatchFile(const QString& appDir) {
    return userDataFolder(appDir) + QStringLiteral("kept-match.txt");
}

bool writeWhole(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

std::optional<std::string> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

void warn(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("quellinor: ") + text + QLatin1Char('\n')), stderr);
}

}  // namespace

QString recordsFolder(const QString& appDir) {
    return userDataFolder(appDir) + QStringLiteral("records/");
}

bool writeMatchRecord(const QString& appDir, const match::MatchRecord& record,
                      const QDateTime& when) {
    const QString base = recordsFolder(appDir) + stamp(when);
    QString path = base + QStringLiteral(".txt");
    for (int n = 2; QFile::exists(path); ++n) {
        path = base + QStringLiteral("-%1.txt").arg(n);
    }
    return writeWhole(path, match::formatRecord(record));
}

std::vector<match::MatchSummary> readMatchSummaries(const QString& appDir) {
    std::vector<match::MatchSummary> summaries;
    for (const QString& path : recordFilesOldestFirst(appDir)) {
        const auto record = readMatchRecord(path);
        if (const auto* error = std::get_if<match::RecordError>(&record)) {
            //: An error line. %1 is a file, %2 a line number in it, %3 what is
            //: wrong there (in English, as the record's reader tells it).
            warn(QCoreApplication::translate("shell::MatchFiles",
                                             "passing over the record %1: line %2: %3")
                     .arg(path)
                     .arg(error->line)
                     .arg(QString::fromStdString(error->reason)));
            continue;
        }
        if (const auto summary = match::summarise(std::get<match::MatchRecord>(record))) {
            summaries.push_back(*summary);
        } else {
            //: An error line. %1 is a file.
            warn(QCoreApplication::translate("shell::MatchFiles",
                                             "passing over the record %1: its result is not told")
                     .arg(path));
        }
    }
    return summaries;
}

QStringList recordFilesOldestFirst(const QString& appDir) {
    QFileInfoList files =
        QDir(recordsFolder(appDir)).entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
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

std::variant<match::MatchRecord, match::RecordError> readMatchRecord(const QString& path) {
    const std::optional<std::string> text = readWhole(path);
    if (!text) {
        return match::RecordError{0, "it cannot be read"};
    }
    return match::parseRecord(*text);
}

bool clearMatchRecords(const QString& appDir, const QDateTime& when) {
    QDir records(recordsFolder(appDir));
    const QString aside = userDataFolder(appDir) + QStringLiteral("cleared-records/") + stamp(when);
    bool allMoved = true;
    for (const QString& name :
         records.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        allMoved = QDir().mkpath(aside) &&
                   QFile::rename(records.filePath(name), aside + QLatin1Char('/') + name) &&
                   allMoved;
    }
    return allMoved;
}

void writeKeptMatch(const QString& appDir, const match::KeptMatch& kept) {
    if (!writeWhole(keptMatchFile(appDir), match::formatKeptMatch(kept))) {
        //: An error line at quitting. %1 is a file.
        warn(QCoreApplication::translate("shell::MatchFiles", "the match could not be kept in %1")
                 .arg(keptMatchFile(appDir)));
    }
}

std::optional<match::KeptMatch> takeKeptMatch(const QString& appDir, const QDateTime& when) {
    const QString path = keptMatchFile(appDir);
    if (!QFile::exists(path)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = readWhole(path);
    std::optional<match::KeptMatch> kept = text ? match::parseKeptMatch(*text) : std::nullopt;
    if (kept) {
        QFile::remove(path);
        return kept;
    }
    const QString aside =
        userDataFolder(appDir) + QStringLiteral("kept-match.unreadable-%1.txt").arg(stamp(when));
    QFile::rename(path, aside);
    //: An error line at the start. %1 is a file.
    warn(QCoreApplication::translate("shell::MatchFiles",
                                     "the kept match could not be read; it was set aside as %1")
             .arg(aside));
    return std::nullopt;
}

}  // namespace shell
