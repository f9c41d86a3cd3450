// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/match_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "shell/data/data_folder.h"

namespace {

using match::MatchSummary;
using match::Opponent;
using match::Outcome;

class MatchFiles : public ::testing::Test {
protected:
    // A failed assertion here makes googletest skip the test body, so no test runs without its
    // folder.
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        QDir(program.path()).mkdir(QStringLiteral("Data"));
    }

    // The separator matters, because data() appends its folder name directly to this path.
    QString appDir() const { return shell::withTrailingSeparator(program.path()); }
    QString data() const { return appDir() + QStringLiteral("Data/"); }

    // The "red" header names the opponent, while the result and points are read from green's side:
    // "30-19" counts as 11, and "20-29" as -9.
    static match::MatchRecord record(const char* red, const char* result, const char* points) {
        return {{{"red", red}, {"result", result}, {"points", points}}, {}};
    }

    // A kept match of a 5 x 5 table just started: the corners' balls.
    static match::KeptMatch opening() {
        match::KeptMatch kept;
        kept.tableSize = 5;
        kept.positions.resize(1);
        match::Board& board = kept.positions[0].board;
        board.reset(5);
        board.set(1, 1, match::Cell::Green);
        board.set(5, 5, match::Cell::Green);
        board.set(1, 5, match::Cell::Red);
        board.set(5, 1, match::Cell::Red);
        return kept;
    }

    // The seconds are fixed at 12, so at(30) is 09:30:12 and shows up in a file name as 093012.
    static QDateTime at(int minute) { return QDateTime(QDate(2026, 12, 15), QTime(9, minute, 12)); }

    QTemporaryDir program;
};

TEST_F(MatchFiles, RecordsAreReadOldestFirstAndClearedAside) {
    ASSERT_FALSE(shell::writeMatchRecord(appDir(), record("Hard", "red", "20-29"), at(40)));
    ASSERT_FALSE(shell::writeMatchRecord(appDir(), record("Easy", "green", "30-19"), at(30)));
    ASSERT_FALSE(shell::writeMatchRecord(appDir(), record("Easy", "draw", "24-24"), at(30)));
    EXPECT_TRUE(QFile::exists(data() + QStringLiteral("records/2026-12-15-093012.txt")));
    EXPECT_TRUE(QFile::exists(data() + QStringLiteral("records/2026-12-15-093012-2.txt")));
    QFile bad(data() + QStringLiteral("records/2026-12-15-093500.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("# red: Easy\nnot a move\n");
    bad.close();

    EXPECT_EQ(shell::readMatchSummaries(appDir()),
              (std::vector<MatchSummary>{{Opponent::Easy, Outcome::Won, 11},
                                         {Opponent::Easy, Outcome::Drawn, 0},
                                         {Opponent::Hard, Outcome::Lost, -9}}));

    ASSERT_TRUE(shell::clearMatchRecords(appDir(), at(50)));
    EXPECT_TRUE(shell::readMatchSummaries(appDir()).empty());
    EXPECT_EQ(QDir(data() + QStringLiteral("cleared-records/2026-12-15-095012")).count(), 6U)
        << "the four files, moved, with . and ..";
}

TEST_F(MatchFiles, RecordsAreInOrderOfTheirStampThenTheirNumber) {
    EXPECT_EQ(shell::latestMatchRecord(appDir()), std::nullopt) << "no folder yet";
    QDir().mkpath(data() + QStringLiteral("records"));
    EXPECT_EQ(shell::latestMatchRecord(appDir()), std::nullopt) << "an empty folder";
    // Written in no order; as plain strings "-10" and "-2" come before ".txt".
    const QStringList names = {"2026-12-15-093012-2.txt", "2026-12-15-093012-10.txt",
                               "2026-12-15-093012.txt", "2026-12-14-235959-3.txt",
                               "2026-12-15-093012-9.txt"};
    for (const QString& name : names) {
        QFile file(data() + QStringLiteral("records/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList expected;
    for (const char* name :
         {"2026-12-14-235959-3.txt", "2026-12-15-093012.txt", "2026-12-15-093012-2.txt",
          "2026-12-15-093012-9.txt", "2026-12-15-093012-10.txt"}) {
        expected << data() + QStringLiteral("records/") + QLatin1String(name);
    }
    EXPECT_EQ(shell::recordFilesOldestFirst(appDir()), expected);
    EXPECT_EQ(shell::latestMatchRecord(appDir()), expected.last());
}

TEST_F(MatchFiles, AKeptMatchStaysAsideUntilItEndsAndAnUnreadableOneIsSetAside) {
    const QString keptFile = data() + QStringLiteral("kept-match.txt");
    const QString resumedFile = data() + QStringLiteral("kept-match.resumed.txt");
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(0)), std::nullopt) << "none kept";
    const match::KeptMatch kept = opening();
    ASSERT_TRUE(shell::writeKeptMatch(appDir(), kept));
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(0)), kept);
    EXPECT_FALSE(QFile::exists(keptFile));
    // Killed during the resumed match: the next start has it again.
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(1)), kept) << "lost by a crash";
    shell::letGoOfResumedMatch(appDir());
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(2)), std::nullopt) << "ended, so gone";
    // Kept again at a quit: the copy it was resumed from goes.
    ASSERT_TRUE(shell::writeKeptMatch(appDir(), kept));
    ASSERT_TRUE(shell::takeKeptMatch(appDir(), at(3)));
    ASSERT_TRUE(shell::writeKeptMatch(appDir(), kept));
    EXPECT_FALSE(QFile::exists(resumedFile));

    QFile file(keptFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray text = file.readAll();
    file.resize(text.size() / 2);
    file.close();
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(5)), std::nullopt);
    EXPECT_FALSE(QFile::exists(keptFile));
    EXPECT_FALSE(QFile::exists(resumedFile));
    QFile aside(data() + QStringLiteral("kept-match.unreadable-2026-12-15-090512.txt"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << "nothing is lost";
    EXPECT_EQ(aside.readAll(), text.left(text.size() / 2));
}

// Where the kept match cannot be moved aside it is not resumed: removed by
// nobody, it would come back, and be recorded again, at every start.
TEST_F(MatchFiles, AKeptMatchThatCannotBeMovedAsideIsNotResumed) {
    ASSERT_TRUE(shell::writeKeptMatch(appDir(), opening()));
    shell::FileCalls calls = shell::systemFileCalls();
    calls.rename = [](const char*, const char*) {
        errno = EBUSY;
        return -1;
    };
    for (int start = 0; start < 3; ++start) {
        EXPECT_EQ(shell::takeKeptMatch(appDir(), at(start), calls), std::nullopt);
    }
    EXPECT_TRUE(QFile::exists(data() + QStringLiteral("kept-match.txt"))) << "left as it was";
}

// A kept match that could not be written leaves the copy it was resumed
// from for the next start.
TEST_F(MatchFiles, AKeptMatchNotWrittenLeavesTheOneItWasResumedFrom) {
    ASSERT_TRUE(shell::writeKeptMatch(appDir(), opening()));
    ASSERT_TRUE(shell::takeKeptMatch(appDir(), at(0)));
    shell::FileCalls full = shell::systemFileCalls();
    full.write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(shell::writeKeptMatch(appDir(), opening(), full));
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(1)), opening());
}

// Only names of a date and a time are records: a note in the folder never
// takes R, and is no match of the statistics.
TEST_F(MatchFiles, OnlyDateNamedFilesAreRecords) {
    ASSERT_FALSE(shell::writeMatchRecord(appDir(), record("Easy", "green", "30-19"), at(30)));
    for (const char* name : {"notes.txt", "2026-12-15-093012-x.txt", "2026-12-15-0930.txt",
                             "2026-12-15-093012-0.txt"}) {
        QFile note(data() + QStringLiteral("records/") + QLatin1String(name));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write("# red: Easy\n# result: red\n# points: 1-2\n");
    }
    EXPECT_EQ(shell::latestMatchRecord(appDir()),
              data() + QStringLiteral("records/2026-12-15-093012.txt"));
    EXPECT_EQ(shell::readMatchSummaries(appDir()).size(), 1U);
}

// A program killed while it writes leaves the file it had, or the new one,
// never a part of either.
TEST_F(MatchFiles, AKilledWriterLeavesAWholeFile) {
    // Long enough to be written in many pieces: the Mystic table's wipes of
    // empty cells, noted one after another.
    match::KeptMatch kept = opening();
    kept.tableStyle = match::TableStyle::Mystic;
    kept.noted.resize(2000, {match::RecordedStep::Kind::Wipe, {3, 3}, {3, 3}});
    const QString path = data() + QStringLiteral("kept-match.txt");
    for (int delay = 1; delay <= 20; ++delay) {
        QFile::remove(path);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            for (;;) {
                kept.noted.back().to.row = 7 - kept.noted.back().to.row;
                shell::writeKeptMatch(appDir(), kept);
            }
        }
        for (int wait = 0; wait < 50000 && !QFile::exists(path); ++wait) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(match::parseKeptMatch(file.readAll().toStdString())) << delay << " ms";
    }
}

}  // namespace
