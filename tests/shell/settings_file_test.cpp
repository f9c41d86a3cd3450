#include "shell/settings_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using match::Settings;
using match::TableStyle;

Settings make(int mode, int size, int time, bool sound, bool music, bool random, bool animated,
              TableStyle style) {
    return {static_cast<match::GameMode>(mode),
            static_cast<std::uint8_t>(size),
            static_cast<std::uint8_t>(time),
            sound,
            music,
            random,
            animated,
            style};
}

struct LineCase {
    const char* line;
    Settings settings;
};

class SettingsLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingsLine, ReadsEachPosition) {
    const auto parsed = shell::parseSettingsLine(GetParam().line);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, GetParam().settings);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsLine,
    ::testing::Values(
        LineCase{"22010010", make(2, 7, 50, true, false, false, true, TableStyle::Default)},
        LineCase{"10301101", make(1, 5, 3, false, true, true, false, TableStyle::Holed)},
        LineCase{"11510000", make(1, 6, 5, true, false, false, false, TableStyle::Default)},
        LineCase{"30010002", make(3, 5, 50, true, false, false, false, TableStyle::Mystic)},
        LineCase{"12900000", make(1, 7, 10, false, false, false, false, TableStyle::Default)},
        // Digits the game never writes: an even time limit stays, any digit
        // but 1 is off, a style above 2 ticks no style.
        LineCase{"12422229", make(1, 7, 4, false, false, false, false, TableStyle::None)},
        LineCase{"127111137", make(1, 7, 7, true, true, true, true, TableStyle::None)},
        LineCase{"10000000 and more\r\nsecond line",
                 make(1, 5, 50, false, false, false, false, TableStyle::Default)}));

TEST(SettingsLine, RefusesLinesThatWouldBreakTheBoard) {
    for (const char* bad :
         {"", "2201001", "22a10010", " 2201001", "02010010", "42010010", "23010010", "29010010"}) {
        EXPECT_FALSE(shell::parseSettingsLine(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(SettingsLine, WritesWhatItReads) {
    EXPECT_EQ(
        shell::formatSettingsLine(make(2, 7, 50, true, false, false, true, TableStyle::Default)),
        "22010010");
    EXPECT_EQ(shell::formatSettingsLine(make(1, 5, 3, false, true, true, false, TableStyle::Holed)),
              "10301101");
    EXPECT_EQ(shell::formatSettingsLine(make(3, 7, 10, true, true, true, true, TableStyle::Mystic)),
              "32911112");
    EXPECT_EQ(
        shell::formatSettingsLine(make(1, 6, 4, false, false, false, false, TableStyle::None)),
        "11400000");
}

class SettingsFile : public ::testing::Test {
protected:
    QString appDir() const { return folder.path() + QLatin1Char('/'); }
    QString file() const { return appDir() + QStringLiteral("Data/quellinor.cfg"); }
    void store(const QByteArray& content) const {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    QByteArray stored() const {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;
};

TEST_F(SettingsFile, AFirstRunGetsTheDefaultsOnTheSevenTableAndCreatesTheFolder) {
    const Settings read = shell::readSettingsFile(appDir());
    EXPECT_EQ(read, make(2, 7, 50, true, false, false, true, TableStyle::Default));
    EXPECT_TRUE(QDir(appDir() + QStringLiteral("Data")).exists());
    shell::writeSettingsFile(appDir(), read);
    EXPECT_EQ(stored(), QByteArray("22010010\r\n"));
}

TEST_F(SettingsFile, ComputerModesAlwaysPlayOnTheSevenTable) {
    store("30010002\r\n");
    EXPECT_EQ(shell::readSettingsFile(appDir()).tableSize, 7);
    store("10010002\r\n");
    EXPECT_EQ(shell::readSettingsFile(appDir()).tableSize, 5);
}

TEST_F(SettingsFile, ABrokenFileReadsAsTheDefaults) {
    for (const QByteArray& content :
         {QByteArray(""), QByteArray("2201"), QByteArray("9x010010\r\n")}) {
        store(content);
        EXPECT_EQ(shell::readSettingsFile(appDir()),
                  make(2, 7, 50, true, false, false, true, TableStyle::Default))
            << content.constData();
    }
}

TEST_F(SettingsFile, TenMinutesAndNoLimitSurviveARestart) {
    QDir(folder.path()).mkdir(QStringLiteral("Data"));
    for (int minutes : {10, 50, 1}) {
        shell::writeSettingsFile(appDir(),
                                 make(1, 6, minutes, true, false, false, true, TableStyle::Holed));
        EXPECT_EQ(shell::readSettingsFile(appDir()).timeSetting, minutes);
    }
}

TEST_F(SettingsFile, ReplacesTheOldFileWholeAndLeavesNoTemporaryBehind) {
    store("11510000 with a much longer tail that must not survive\r\nand a second line\r\n");
    shell::writeSettingsFile(appDir(), make(1, 5, 3, false, true, true, false, TableStyle::Holed));
    EXPECT_EQ(stored(), QByteArray("10301101\r\n"));
    EXPECT_EQ(QDir(appDir() + QStringLiteral("Data")).entryList(QDir::Files),
              QStringList{QStringLiteral("quellinor.cfg")});
}

TEST_F(SettingsFile, AnUnwritablePlaceLosesTheSettingsQuietly) {
    // "Data" is a file here, so nothing can be created inside it.
    QFile blocker(appDir() + QStringLiteral("Data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    shell::writeSettingsFile(appDir(), shell::defaultSettings());
    EXPECT_EQ(shell::readSettingsFile(appDir()).gameMode, match::GameMode::Easy);
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(SettingsFile, FindsTheFolderWhateverItsLetterCase) {
    QDir(folder.path()).mkdir(QStringLiteral("DATA"));
    QFile out(appDir() + QStringLiteral("DATA/QUELLINOR.CFG"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("10301101\r\n");
    out.close();
    EXPECT_EQ(shell::readSettingsFile(appDir()).tableSize, 5);
    shell::writeSettingsFile(appDir(), make(1, 6, 3, false, true, true, false, TableStyle::Holed));
    EXPECT_EQ(shell::readSettingsFile(appDir()).tableSize, 6);
    QFile::remove(appDir() + QStringLiteral("DATA/QUELLINOR.CFG"));
    shell::readSettingsFile(appDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("DATA")})
        << "no second folder beside DATA";
}

}  // namespace
