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

namespace shell {

// The matches the game remembers, in its data folder for the user
// (userDataFolder): the records of the finished and abandoned matches in
// records/, one file per match named by its date and time, and the match
// left in the middle at the last quit in kept-match.txt. Every file is
// written in one step (a temporary file renamed over it), so that a crash
// or a full disk never leaves a torn one.

// The folder of the records, with a trailing separator.
QString recordsFolder(const QString& appDir);

// Writes the record as records/2026-12-15-093012.txt ("-2", "-3" ... before
// ".txt" when the name is taken). False when it could not be written.
bool writeMatchRecord(const QString& appDir, const match::MatchRecord& record,
                      const QDateTime& when);

// The summaries of the records, oldest first (recordFilesOldestFirst). A
// record that cannot be read is named on standard error and passed over.
std::vector<match::MatchSummary> readMatchSummaries(const QString& appDir);

// The record files, oldest first: by the date and time of the name, then by
// the number after it (none, -2, -3 ... -10), which a plain comparison of
// the names gets wrong ("-2.txt" before ".txt", "-10" before "-2").
QStringList recordFilesOldestFirst(const QString& appDir);

// The path of the latest record, if there is any.
std::optional<QString> latestMatchRecord(const QString& appDir);

// The record in the file at path; a file that cannot be read is an error at
// line 0.
std::variant<match::MatchRecord, match::RecordError> readMatchRecord(const QString& path);

// Moves the records into cleared-records/2026-12-15-093012/, out of the
// statistics but not deleted. False when any of them stayed.
bool clearMatchRecords(const QString& appDir, const QDateTime& when);

void writeKeptMatch(const QString& appDir, const match::KeptMatch& kept);

// The match kept at the last quit, its file removed: it is the game's again
// and is kept anew should the game quit during it. A file that cannot be
// read (truncated, edited, or of a later version) is set aside as
// kept-match.unreadable-2026-12-15-093012.txt, with a line on standard
// error, and nothing is returned.
std::optional<match::KeptMatch> takeKeptMatch(const QString& appDir, const QDateTime& when);

}  // namespace shell
