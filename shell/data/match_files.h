// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "match/kept_match.h"
#include "match/match_record.h"
#include "match/match_statistics.h"
#include "shell/data/file_reading.h"
#include "shell/data/file_writing.h"

namespace shell {

// The matches the game remembers, in its data folder for the user
// (userDataFolder): the records of the finished and abandoned matches in
// records/, one file per match named by its date and time, and the match
// left in the middle at the last quit in kept-match.txt. Every file is
// written whole (writeFileWhole), so that a crash or a full disk never
// leaves a torn one, and every failure says a line naming the file.

// The folder of the records, with a trailing separator.
QString recordsFolder(const QString& appDir);

// Writes the record as records/2026-12-15-093012.txt ("-2", "-3" ... before
// ".txt" when the name is taken, by a file or a link: a record is created
// under a new name, never put over another). When it could not be written,
// the line that says why, which is also said on standard error.
std::optional<QString> writeMatchRecord(const QString& appDir, const match::MatchRecord& record,
                                        const QDateTime& when,
                                        const FileCalls& calls = systemFileCalls());

// The summaries of the records, oldest first (recordFilesOldestFirst). A
// record that cannot be read is named on standard error and passed over.
std::vector<match::MatchSummary> readMatchSummaries(const QString& appDir);

// The record files, oldest first: by the date and time of the name, then by
// the number after it (none, -2, -3 ... -10), which a plain comparison of
// the names gets wrong ("-2.txt" before ".txt", "-10" before "-2"). Only
// files named so are records.
QStringList recordFilesOldestFirst(const QString& appDir);

// The path of the latest record, if there is any.
std::optional<QString> latestMatchRecord(const QString& appDir);

// The record in the file at path (readPlainFile: a link at the name is
// refused unless links says to follow it); a file that cannot be read is an
// error at line 0.
std::variant<match::MatchRecord, match::RecordError> readMatchRecord(const QString& path,
                                                                     Links links = Links::Refuse);

// Moves the records into cleared-records/2026-12-15-093012/, out of the
// statistics but not deleted. False when any of them stayed.
bool clearMatchRecords(const QString& appDir, const QDateTime& when);

// Keeps the match in kept-match.txt, and then lets go of the copy it was
// resumed from. False, with a line, when it could not be written: the copy
// it was resumed from, if any, stays for the next start.
bool writeKeptMatch(const QString& appDir, const match::KeptMatch& kept,
                    const FileCalls& calls = systemFileCalls());

// The match kept at the last quit. Its file is moved aside as
// kept-match.resumed.txt, which stays until the match ends or is kept
// again, so that a crash during the resumed match loses nothing: at the next
// start that copy is resumed. A file that cannot be moved aside is not
// resumed; one that cannot be read (truncated, edited, a move the rules
// forbid, or of a later version) is set aside as
// kept-match.unreadable-2026-12-15-093012.txt. Either says a line, and
// nothing is returned.
std::optional<match::KeptMatch> takeKeptMatch(const QString& appDir, const QDateTime& when,
                                              const FileCalls& calls = systemFileCalls());

// The resumed match has ended (it is recorded): its copy goes.
void letGoOfResumedMatch(const QString& appDir, const FileCalls& calls = systemFileCalls());

}  // namespace shell
