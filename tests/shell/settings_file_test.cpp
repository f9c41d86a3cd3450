// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "shell/data/look_file.h"

namespace {

using match::Settings;
using match::TableStyle;

// Checks how the eight-digit settings line, the file holding it and the look file beside it are
// turned into Settings and back. The line tests work on strings alone. The file tests share a
// fixture that gives each test a temporary program folder and configuration folder, points
// XDG_CONFIG_HOME at the latter and undoes both the environment and the permissions afterwards.
// They plant files or block folders first, then call the path, read and write functions and
// compare the bytes on disk. Expected values come from one helper that takes real sizes and
// minutes, not digits, and leaves the look options at their defaults.
Settings make(int mode, int size, int time, bool sound, bool music, bool varied, bool animated,
              TableStyle style) {
    return {static_cast<match::GameMode>(mode),
            static_cast<std::uint8_t>(size),
            static_cast<std::uint8_t>(time),
            sound,
            music,
            varied,
            animated,
            style};
}

// One input line and the settings it must yield. The line may run past the eight digits.
struct LineCase {
    const char* line;
    Settings settings;
};

// The instances below run under the suite name Lines/SettingsLine, so the plain TEST cases named
// SettingsLine form a suite of their own and do not clash with this fixture.
class SettingsLine : public ::testing::TestWithParam<LineCase> {};

// Traced on "22010010": 2 is the mode, the size digit 2 means 5 + 2 = 7, the time digit 0 means
// 50, then 1, 0, 0, 1 are sound, music, varied and animated, and the last 0 is the Default style.
TEST_P(SettingsLine, ReadsEachPosition) {
    const auto parsed = shell::parseSettingsLine(GetParam().line);
    // Must be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, GetParam().settings);
}

// The time digit is not a plain number: 0 stands for 50 and 9 for 10, while 1, 3, 4, 5 and 7 stand
// for themselves. What follows the eighth digit is ignored, so "127111137" takes its style from
// the 3, not from the final 7.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsLine,
    ::testing::Values(
        LineCase{"22010010", make(2, 7, 50, true, false, false, true, TableStyle::Default)},
        LineCase{"10301101", make(1, 5, 3, false, true, true, false, TableStyle::Holed)},
        LineCase{"11510000", make(1, 6, 5, true, false, false, false, TableStyle::Default)},
        LineCase{"30010002", make(3, 5, 50, true, false, false, false, TableStyle::Mystic)},
        LineCase{"42100111", make(4, 7, 1, false, false, true, true, TableStyle::Holed)},
        LineCase{"12900000", make(1, 7, 10, false, false, false, false, TableStyle::Default)},
        // Digits the game never writes: an even time limit stays, any digit
        // but 1 is off, a style above 2 ticks no style.
        LineCase{"12422229", make(1, 7, 4, false, false, false, false, TableStyle::None)},
        LineCase{"127111137", make(1, 7, 7, true, true, true, true, TableStyle::None)},
        LineCase{"10000000 and more\r\nsecond line",
                 make(1, 5, 50, false, false, false, false, TableStyle::Default)}));

// In order: empty, one digit short, a letter as the time, a leading space that is not skipped,
// modes 0 and 5 outside 1 to 4, and size digits 3 and 9 outside 0 to 2. A stray flag or style
// digit is tolerated, but these refuse the whole line.
TEST(SettingsLine, RefusesLinesThatWouldBreakTheBoard) {
    for (const char* bad :
         {"", "2201001", "22a10010", " 2201001", "02010010", "52010010", "23010010", "29010010"}) {
        EXPECT_FALSE(shell::parseSettingsLine(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(SettingsLine, WritesWhatItReads) {
    EXPECT_EQ(
        shell::formatSettingsLine(make(2, 7, 50, true, false, false, true, TableStyle::Default)),
        "22010010");
    EXPECT_EQ(shell::formatSettingsLine(make(1, 5, 3, false, true, true, false, TableStyle::Holed)),
              "10301101");
    // Ten minutes has to fit in one digit, so it is written as 9, and size 7 as 2.
    EXPECT_EQ(shell::formatSettingsLine(make(3, 7, 10, true, true, true, true, TableStyle::Mystic)),
              "32911112");
    // TableStyle::None has no digit of its own and is written as 0, which reads back as Default.
    // This is the one case here that does not survive the round trip.
    EXPECT_EQ(
        shell::formatSettingsLine(make(1, 6, 4, false, false, false, false, TableStyle::None)),
        "11400000");
}

// Every test gets a program folder and a user's configuration folder of its
// own, so none of them reads or writes the real home folder.
class SettingsFile : public ::testing::Test {
protected:
    // Both variables are saved before either is changed. HOME is left as it is here, but one test
    // overrides it and relies on TearDown to put it back.
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    // Runs before the fixture's members are destroyed, which is when the temporary folders are
    // deleted. Deleting an entry needs write permission on the folder that holds it, hence the
    // owner's rights are given back first.
    void TearDown() override {
        // Lets QTemporaryDir clear what a test made read-only.
        for (const QString& path : {folder.path(), appDir() + QStringLiteral("Data"),
                                    appDir() + QStringLiteral("DATA")}) {
            // Skips a name the test never made, and "Data" where a test put a plain file.
            if (QFileInfo(path).isDir()) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        }
        for (const auto& [name, wasSet, value] : saved) {
            // A variable that was unset must be unset again, since an empty value is a different
            // state.
            wasSet ? qputenv(name, value) : qunsetenv(name);
        }
    }
    QString appDir() const { return folder.path() + QLatin1Char('/'); }
    QString file() const { return appDir() + QStringLiteral("Data/quellinor.cfg"); }
    QString userFile() const { return config.path() + QStringLiteral("/quellinor/quellinor.cfg"); }
    // Plants a settings file as if left by an earlier run. The result of mkdir is ignored because
    // the folder may be there from an earlier call. Opening with WriteOnly truncates, so repeated
    // calls in a loop do not mix, and the file is closed on return. A failed ASSERT leaves only
    // this helper, not the calling test.
    void store(const QByteArray& content) const {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // The marker text keeps a file that cannot be opened apart from an empty one when a comparison
    // fails.
    static QByteArray contents(const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    QByteArray stored() const { return contents(file()); }
    // Keeps the execute bits, without which a folder could not be entered and the files in it not
    // be read. Root is not held back by permission bits, so tests using this count on running as
    // an ordinary user.
    static void makeReadOnly(const QString& path) {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup |
                                                    QFile::ReadOther | QFile::ExeOther));
    }

    QTemporaryDir folder;
    QTemporaryDir config;
    // An environment variable as it was before the test. The flag is needed because qgetenv
    // returns an empty array for an unset variable as well as for an empty one.
    struct Variable {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Variable> saved;
};

TEST_F(SettingsFile, AFirstRunGetsTheDefaultsAndCreatesTheFolder) {
    // Asked before "Data" exists: the path already points into the program's folder, since the
    // folder could be created there.
    EXPECT_EQ(shell::settingsFilePath(appDir()).toStdString(), file().toStdString());
    const Settings read = shell::readSettingsFile(appDir());
    EXPECT_EQ(read, make(2, 6, 50, true, false, false, true, TableStyle::Default));
    // Reading, not writing, is what has created the folder by this point.
    EXPECT_TRUE(QDir(appDir() + QStringLiteral("Data")).exists());
    shell::writeSettingsFile(appDir(), read);
    EXPECT_EQ(stored(), QByteArray("21010010\r\n"));
}

TEST_F(SettingsFile, ABrokenFileReadsAsTheDefaults) {
    // An empty file, one cut short and one with a bad mode and a letter as the size. The defaults
    // replace all settings at once, with no digit salvaged: "2201" has a valid size digit for 7,
    // yet 6 is read.
    for (const QByteArray& content :
         {QByteArray(""), QByteArray("2201"), QByteArray("9x010010\r\n")}) {
        store(content);
        EXPECT_EQ(shell::readSettingsFile(appDir()),
                  make(2, 6, 50, true, false, false, true, TableStyle::Default))
            << content.constData();
    }
}

TEST_F(SettingsFile, TenMinutesAndNoLimitSurviveARestart) {
    // Made by hand because no read comes first to create it.
    QDir(folder.path()).mkdir(QStringLiteral("Data"));
    // 10 and 50 do not fit in the single time digit and go through the codes 9 and 0. The 1 guards
    // the plain digits against being mixed up with them.
    for (int minutes : {10, 50, 1}) {
        shell::writeSettingsFile(appDir(),
                                 make(1, 6, minutes, true, false, false, true, TableStyle::Holed));
        EXPECT_EQ(shell::readSettingsFile(appDir()).timeSetting, minutes);
    }
}

TEST_F(SettingsFile, ReplacesTheOldFileWholeAndLeavesNoTemporaryBehind) {
    // Longer than the ten bytes written next, so writing over it in place without truncating would
    // leave part of the tail behind.
    store("11510000 with a much longer tail that must not survive\r\nand a second line\r\n");
    shell::writeSettingsFile(appDir(), make(1, 5, 3, false, true, true, false, TableStyle::Holed));
    EXPECT_EQ(stored(), QByteArray("10301101\r\n"));
    EXPECT_EQ(QDir(appDir() + QStringLiteral("Data")).entryList(QDir::Files),
              QStringList{QStringLiteral("quellinor.cfg")});
}

TEST_F(SettingsFile, NowhereToWriteLosesTheSettingsQuietly) {
    // "Data" and the user's configuration folder are files here, so nothing
    // can be created inside either.
    for (const QString& path :
         {appDir() + QStringLiteral("Data"), config.path() + QStringLiteral("/cfg")}) {
        QFile blocker(path);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    // SetUp pointed this at a usable folder, so it has to be moved to the blocked path before the
    // first call.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path() + QStringLiteral("/cfg")));
    // With both places blocked, the write has nowhere to go and must simply return, and the read
    // after it must still give usable settings.
    shell::writeSettingsFile(appDir(), make(1, 5, 3, false, true, true, false, TableStyle::Holed));
    EXPECT_EQ(shell::readSettingsFile(appDir()).gameMode, match::GameMode::Easy);
    EXPECT_FALSE(QFile::exists(file()));
}

// A system-wide install: the program's folder belongs to the system, so the
// settings live in the user's configuration folder, read and written alike.
enum class Unwritable { DataFolder, DataFolderInCapitals, ProgramFolderWithoutData, DataIsAFile };

// SettingsFile already derives from testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class SettingsOutsideTheProgram : public SettingsFile,
                                  public ::testing::WithParamInterface<Unwritable> {};

TEST_P(SettingsOutsideTheProgram, GoToTheUsersConfigurationFolder) {
    // The spelling matters only to the capitals case, which shows that a read-only folder is
    // recognised whatever its letter case.
    const QString data =
        appDir() + QLatin1String(GetParam() == Unwritable::DataFolderInCapitals ? "DATA" : "Data");
    switch (GetParam()) {
        case Unwritable::DataFolder:
        case Unwritable::DataFolderInCapitals:
            ASSERT_TRUE(QDir().mkdir(data));
            {
                // The inner block closes the file, flushing it to disk, before the folder turns
                // read-only. The order cannot be swapped, as no file can be created in a read-only
                // folder.
                QFile old(data + QStringLiteral("/quellinor.cfg"));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("10301101\r\n");
            }
            makeReadOnly(data);
            break;
        case Unwritable::ProgramFolderWithoutData:
            // With no "Data" inside and the parent closed to writing, the folder cannot be
            // created.
            makeReadOnly(folder.path());
            break;
        case Unwritable::DataIsAFile: {
            QFile blocker(data);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            break;
        }
    }
    // Taken after the setup and before the first call, so that the comparison at the end shows
    // only what the calls themselves changed.
    const QStringList before =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    EXPECT_EQ(shell::settingsFilePath(appDir()).toStdString(), userFile().toStdString());
    // The file left in the program's folder is not the one read.
    EXPECT_EQ(shell::readSettingsFile(appDir()),
              make(2, 6, 50, true, false, false, true, TableStyle::Default));
    // The read above has created this folder, so the write below finds it in place.
    EXPECT_TRUE(QDir(config.path() + QStringLiteral("/quellinor")).exists());
    shell::writeSettingsFile(appDir(), make(1, 6, 3, false, true, true, false, TableStyle::Mystic));
    EXPECT_EQ(contents(userFile()), QByteArray("11301102\r\n"));
    EXPECT_EQ(shell::readSettingsFile(appDir()).tableSize, 6);

    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before)
        << "nothing created in the program's folder";
    // True only for the two cases that planted an old file. Its digits must be the planted ones,
    // not the 11301102 just written.
    if (QFileInfo(data).isDir()) {
        EXPECT_EQ(contents(data + QStringLiteral("/quellinor.cfg")), QByteArray("10301101\r\n"));
    }
}

// Gives each case a readable suffix in place of an index. GoogleTest accepts only letters, digits
// and underscores here and wants the names unique, so a new enumerator needs its own case.
std::string unwritableName(const ::testing::TestParamInfo<Unwritable>& info) {
    switch (info.param) {
        case Unwritable::DataFolder:
            return "ReadOnlyData";
        case Unwritable::DataFolderInCapitals:
            return "ReadOnlyDATA";
        case Unwritable::ProgramFolderWithoutData:
            return "ReadOnlyProgramFolder";
        case Unwritable::DataIsAFile:
            return "DataIsAFile";
    }
    return "?";
}

INSTANTIATE_TEST_SUITE_P(Installs, SettingsOutsideTheProgram,
                         ::testing::Values(Unwritable::DataFolder, Unwritable::DataFolderInCapitals,
                                           Unwritable::ProgramFolderWithoutData,
                                           Unwritable::DataIsAFile),
                         unwritableName);

TEST_F(SettingsFile, WithoutAnAbsoluteXdgConfigHomeTheUsersFolderIsDotConfig) {
    QDir().mkdir(appDir() + QStringLiteral("Data"));
    // Closes the program's folder to writing, so that the path falls through to the user's folder,
    // the part tested here.
    makeReadOnly(appDir() + QStringLiteral("Data"));
    qputenv("HOME", QFile::encodeName(config.path()));
    const QString dotConfig = config.path() + QStringLiteral("/.config/quellinor/quellinor.cfg");
    // Set but empty, and relative: both count as not given, and the path falls back to .config
    // under HOME. The unset variable is the third case, below.
    for (const char* xdg : {"", "relative/cfg"}) {
        qputenv("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(shell::settingsFilePath(appDir()).toStdString(), dotConfig.toStdString())
            << '"' << xdg << '"';
    }
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(shell::settingsFilePath(appDir()).toStdString(), dotConfig.toStdString());
    shell::readSettingsFile(appDir());  // creates ~/.config/quellinor
    shell::writeSettingsFile(appDir(), make(1, 5, 3, false, true, true, false, TableStyle::Holed));
    EXPECT_EQ(contents(dotConfig), QByteArray("10301101\r\n"));
}

TEST_F(SettingsFile, FindsTheFolderWhateverItsLetterCase) {
    QDir(folder.path()).mkdir(QStringLiteral("DATA"));
    QFile out(appDir() + QStringLiteral("DATA/QUELLINOR.CFG"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("10301101\r\n");
    // Closed by hand because the object lives on to the end of the test, and unflushed bytes would
    // be missing for the read.
    out.close();
    // Size 5 comes from the planted digit 0. The default is 6, so this shows that the capitalised
    // file was found and read.
    EXPECT_EQ(shell::readSettingsFile(appDir()).tableSize, 5);
    shell::writeSettingsFile(appDir(), make(1, 6, 3, false, true, true, false, TableStyle::Holed));
    EXPECT_EQ(shell::readSettingsFile(appDir()).tableSize, 6);
    // Leaves DATA empty, so the next read has no file to find and might be tempted to create
    // "Data" beside it.
    QFile::remove(appDir() + QStringLiteral("DATA/QUELLINOR.CFG"));
    shell::readSettingsFile(appDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("DATA")})
        << "no second folder beside DATA";
}

// The look file beside the settings file: red's balls marked or not, apart
// from the eight digits, which the option leaves byte for byte as they were.
class LookFile : public SettingsFile {
protected:
    QString lookFile() const { return appDir() + QStringLiteral("Data/quellinor-look.cfg"); }
    void storeLook(const QByteArray& content) const {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        QFile out(lookFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // Starts from default settings, in which red is unmarked, so a true can only have come from
    // the file.
    bool markedRed() const { return shell::readLookFile(appDir(), Settings{}).markedRed; }
};

TEST_F(LookFile, IsWrittenBesideTheSettingsFileAndReadBack) {
    EXPECT_EQ(shell::lookFilePath(appDir()).toStdString(), lookFile().toStdString());
    EXPECT_FALSE(markedRed()) << "a first run";
    shell::readSettingsFile(appDir());  // creates Data/, as at start-up
    Settings settings = make(1, 5, 3, false, true, true, false, TableStyle::Holed);
    const struct {
        bool marked;
        bool named;
        const char* content;
    } cases[] = {{true, false, "marked-red=1\ncell-names=0\n"},
                 {false, true, "marked-red=0\ncell-names=1\n"},
                 {false, false, "marked-red=0\ncell-names=0\n"}};
    for (const auto& c : cases) {
        settings.markedRed = c.marked;
        settings.cellNames = c.named;
        shell::writeLookFile(appDir(), settings);
        EXPECT_EQ(contents(lookFile()), QByteArray(c.content));
        const Settings read = shell::readLookFile(appDir(), settings);
        // Compares the whole struct, so a read that reset the mode, size or style to defaults
        // would fail here.
        EXPECT_EQ(read, settings) << "the other settings pass through as given";
    }
}

TEST_F(LookFile, TheOptionLeavesTheEightDigitsAsTheyWere) {
    shell::readSettingsFile(appDir());
    Settings settings = make(1, 5, 3, false, true, true, false, TableStyle::Holed);
    // Both values of the option must give the same ten bytes in the settings file.
    for (bool marked : {false, true}) {
        settings.markedRed = marked;
        shell::writeSettingsFile(appDir(), settings);
        EXPECT_EQ(stored(), QByteArray("10301101\r\n"));
    }
    storeLook("marked-red=1\n");
    EXPECT_FALSE(shell::readSettingsFile(appDir()).markedRed) << "not the settings file's to say";
}

// The rules the table pins down: spaces around the key and the value are dropped, the last line
// for a key wins, unknown lines are skipped, the key is case-sensitive, and only the value 1 turns
// the option on.
TEST_F(LookFile, AnythingButAClearLineReadsAsUnmarked) {
    const struct {
        const char* content;
        bool marked;
    } cases[] = {
        {"marked-red=1\n", true},
        {"marked-red=1", true},
        {"  marked-red = 1 \r\n", true},
        {"colour-of-the-sky=blue\nmarked-red=1\n", true},
        {"marked-red=1\nmarked-red=0\n", false},
        {"marked-red=0\nmarked-red=1\n", true},
        {"", false},
        {"marked-red=0\n", false},
        {"marked-red=2\n", false},
        {"marked-red=yes\n", false},
        {"marked-red\n", false},
        {"Marked-Red=1\n", false},
        {"1\n", false},
        {"21010010\r\n", false},
    };
    for (const auto& c : cases) {
        storeLook(c.content);
        EXPECT_EQ(markedRed(), c.marked) << '"' << c.content << '"';
    }
    // Each choice reads its own line only.
    storeLook("cell-names=1\n");
    EXPECT_FALSE(markedRed());
    EXPECT_TRUE(shell::readLookFile(appDir(), Settings{}).cellNames);
    storeLook("marked-red=1\ncell-names = 0\n");
    EXPECT_TRUE(markedRed());
    // Starts from true, so the false must come from the file's 0 overriding the value passed in.
    EXPECT_FALSE(shell::readLookFile(appDir(), Settings{.cellNames = true}).cellNames);
    // A file that cannot be opened, such as a folder in its place.
    QFile::remove(lookFile());
    // The file had to be removed first, since mkdir fails on a name already taken.
    ASSERT_TRUE(QDir().mkdir(lookFile()));
    // An unreadable file does not keep the true passed in but reads as unmarked.
    EXPECT_FALSE(shell::readLookFile(appDir(), Settings{.markedRed = true}).markedRed);
}

// The new file is written beside the old one and renamed over it, never
// written into it: a second name for the old file still shows it whole.
TEST_F(LookFile, ReplacesTheOldFileWholeAndLeavesNoTemporaryBehind) {
    storeLook("marked-red=0\nwith a much longer tail that must not survive\n");
    // A hard link, so both names share one file and a write into it would show through this one.
    // It sits outside "Data" so that the listing at the end finds only the look file.
    const QString oldName = folder.path() + QStringLiteral("/old-look.cfg");
    ASSERT_EQ(
        ::link(QFile::encodeName(lookFile()).constData(), QFile::encodeName(oldName).constData()),
        0);
    Settings settings;
    settings.markedRed = true;
    shell::writeLookFile(appDir(), settings);
    EXPECT_EQ(contents(lookFile()), QByteArray("marked-red=1\ncell-names=0\n"));
    EXPECT_EQ(contents(oldName),
              QByteArray("marked-red=0\nwith a much longer tail that must not survive\n"));
    EXPECT_EQ(QDir(appDir() + QStringLiteral("Data")).entryList(QDir::Files),
              QStringList{QStringLiteral("quellinor-look.cfg")});
}

// A system-wide install keeps it in the user's configuration folder, beside
// the settings file there.
TEST_F(LookFile, FollowsTheSettingsFileIntoTheUsersFolder) {
    makeReadOnly(folder.path());
    EXPECT_EQ(shell::lookFilePath(appDir()).toStdString(),
              (config.path() + QStringLiteral("/quellinor/quellinor-look.cfg")).toStdString());
    // Creates the user's quellinor folder before the look file is written into it, the same order
    // as at start-up.
    shell::readSettingsFile(appDir());
    Settings settings;
    settings.markedRed = true;
    shell::writeLookFile(appDir(), settings);
    EXPECT_TRUE(markedRed());
    // The program's folder was empty from the start in this test, so an empty list is the
    // unchanged state.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{})
        << "nothing created in the program's folder";
}

}  // namespace
