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
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        QDir(program.path()).mkdir(QStringLiteral("Data"));
    }

    QString appDir() const { return shell::withTrailingSeparator(program.path()); }
    QString data() const { return appDir() + QStringLiteral("Data/"); }

    static match::MatchRecord record(const char* red, const char* result, const char* points) {
        return {{{"red", red}, {"result", result}, {"points", points}}, {}};
    }

    static QDateTime at(int minute) { return QDateTime(QDate(2026, 12, 15), QTime(9, minute, 12)); }

    QTemporaryDir program;
};

TEST_F(MatchFiles, RecordsAreReadOldestFirstAndClearedAside) {
    ASSERT_TRUE(shell::writeMatchRecord(appDir(), record("Hard", "red", "20-29"), at(40)));
    ASSERT_TRUE(shell::writeMatchRecord(appDir(), record("Easy", "green", "30-19"), at(30)));
    ASSERT_TRUE(shell::writeMatchRecord(appDir(), record("Easy", "draw", "24-24"), at(30)));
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

TEST_F(MatchFiles, AKeptMatchIsTakenOnceAndAnUnreadableOneSetAside) {
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(0)), std::nullopt) << "none kept";
    match::KeptMatch kept;
    kept.positions.resize(1);
    kept.positions[0].board.reset(kept.tableSize);
    shell::writeKeptMatch(appDir(), kept);
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(0)), kept);
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(0)), std::nullopt) << "taken once";

    shell::writeKeptMatch(appDir(), kept);
    QFile file(data() + QStringLiteral("kept-match.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray text = file.readAll();
    file.resize(text.size() / 2);
    file.close();
    EXPECT_EQ(shell::takeKeptMatch(appDir(), at(5)), std::nullopt);
    EXPECT_FALSE(QFile::exists(data() + QStringLiteral("kept-match.txt")));
    QFile aside(data() + QStringLiteral("kept-match.unreadable-2026-12-15-090512.txt"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << "nothing is lost";
    EXPECT_EQ(aside.readAll(), text.left(text.size() / 2));
}

// A program killed while it writes leaves the file it had, or the new one,
// never a part of either.
TEST_F(MatchFiles, AKilledWriterLeavesAWholeFile) {
    match::KeptMatch kept;
    kept.positions.resize(2000);
    for (match::PlayedPosition& position : kept.positions) {
        position.board.reset(kept.tableSize);
    }
    const QString path = data() + QStringLiteral("kept-match.txt");
    for (int delay = 1; delay <= 20; ++delay) {
        QFile::remove(path);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            for (;;) {
                ++kept.current %= kept.positions.size();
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
