// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/data/data_folder.h"
#include "shell/sound/media_files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks the form of the program's folder path, the test for a complete set of media files, and
// the line that names a data folder no longer writable. The folder tests work on real temporary
// folders, whose path gets a closing slash before it is handed over as the program's folder. One
// media test passes its own file probe instead, to see which paths are asked for and in what
// order.
TEST(ProgramFolder, EndsInExactlyOneSeparator) {
    EXPECT_EQ(shell::withTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(shell::withTrailingSeparator(QStringLiteral("/opt/quellinor")),
              QStringLiteral("/opt/quellinor/"));
    EXPECT_EQ(shell::withTrailingSeparator(QStringLiteral("/opt/quellinor/")),
              QStringLiteral("/opt/quellinor/"));
    EXPECT_TRUE(shell::programFolder().endsWith(QLatin1Char('/')));
    EXPECT_FALSE(shell::programFolder().endsWith(QStringLiteral("//")));
}

TEST(MediaTest, StopsAtTheFirstMissingFile) {
    QStringList probed;
    const bool complete =
        shell::mediaComplete(QStringLiteral("/nowhere/"), [&](const QString& path) {
            // Logged before the answer, so the refused path is the last entry of the list.
            probed << path;
            // 1.wav and 11.wav do not end in 111.wav and count as present; the third path does,
            // and the search has to end there although more files would follow.
            return !path.endsWith(QStringLiteral("111.wav"));
        });
    EXPECT_FALSE(complete);
    EXPECT_EQ(probed, (QStringList{QStringLiteral("/nowhere/DATA/1.wav"),
                                   QStringLiteral("/nowhere/DATA/11.wav"),
                                   QStringLiteral("/nowhere/DATA/111.wav")}));
}

TEST(MediaTest, FindsAllEightFilesInAFolderOfAnyLetterCase) {
    QTemporaryDir folder;
    const QString appDir = folder.path() + QLatin1Char('/');
    QDir(folder.path()).mkdir(QStringLiteral("Data"));
    const QStringList names = shell::mediaFiles();
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString name = names[i];
        // One file gets capitals too, so the lookup has to ignore letter case in file names as
        // well as in the folder's name.
        if (i == 6) {
            name = name.toUpper();  // MUSIC.MP3
        }
        // Opening for writing creates an empty file, which is enough: presence is tested, not
        // content.
        QFile file(appDir + QStringLiteral("Data/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(shell::mediaComplete(appDir));
    QFile::remove(appDir + QStringLiteral("Data/options.mp3"));
    EXPECT_FALSE(shell::mediaComplete(appDir));
}

// A Data folder made read-only after the game kept its files there: the
// player is told where they are kept now. One that holds only the sounds
// (a system-wide install) says nothing.
TEST(DataFolder, ABeforeUsedDataFolderThatCannotBeWrittenIsNamed) {
    QTemporaryDir folder;
    const QString appDir = folder.path() + QLatin1Char('/');
    const QString data = appDir + QStringLiteral("Data");
    QDir(folder.path()).mkdir(QStringLiteral("Data"));
    QFile sound(data + QStringLiteral("/1.wav"));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    // Reading and entering stay allowed in both modes, so files in the folder can still be found
    // while it is read-only. The ASSERT inside leaves this lambda alone, not the test.
    const auto readOnly = [&](bool yes) {
        ASSERT_TRUE(QFile::setPermissions(
            data,
            QFile::ReadOwner | QFile::ExeOwner | (yes ? QFile::Permissions() : QFile::WriteOwner)));
    };
    readOnly(true);
    EXPECT_EQ(shell::dataFolderMovedLine(appDir), std::nullopt) << "only the sounds";
    readOnly(false);
    EXPECT_EQ(shell::dataFolderMovedLine(appDir), std::nullopt) << "writable";
    // Created while the folder is writable, since a read-only folder takes no new file. This file
    // is what separates a folder used before from one that holds only sounds.
    QFile settings(data + QStringLiteral("/quellinor.cfg"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.close();
    readOnly(true);
    const std::optional<QString> line = shell::dataFolderMovedLine(appDir);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->startsWith(data + QStringLiteral(" cannot be written: the game keeps its "
                                                       "settings and matches in ")))
        << line->toStdString();
    EXPECT_TRUE(line->contains(shell::userDataFolder(appDir)));
    // Write permission has to come back before the test ends, or QTemporaryDir could not delete
    // the files inside.
    readOnly(false);
}

}  // namespace
