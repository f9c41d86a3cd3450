// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/command_line.h"

#include <QCoreApplication>

#include "shell/desktop/game_title.h"

namespace shell {

namespace {

CommandLine asking(CommandLineRequest request) {
    CommandLine read;
    read.request = request;
    return read;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        return asking(CommandLineRequest::ShowHelp);
    }
    if (arguments.contains(QLatin1String("--version"))) {
        return asking(CommandLineRequest::ShowVersion);
    }
    const QString review = QStringLiteral("--review");
    const QString reviewIs = review + QLatin1Char('=');
    CommandLine read;
    bool reviewGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--window")) {
            read.startInWindow = true;
            continue;
        }
        QString file;
        if (argument == review && i + 1 < arguments.size()) {
            file = arguments[++i];
        } else if (argument.startsWith(reviewIs)) {
            file = argument.mid(reviewIs.size());
        }
        if (file.isEmpty() || reviewGiven) {
            return asking(CommandLineRequest::Unknown);
        }
        reviewGiven = true;
        read.reviewFile = file;
    }
    return read;
}

QString usageText(const QString& programName) {
    //: The answer to --help. %1 is the program's name; the options' names stay
    //: as they are.
    return QCoreApplication::translate(
               "shell::CommandLine",
               "Usage: %1 [OPTION]...\n"
               "A board game for one or two players: green and red balls fight for the table.\n"
               "\n"
               "  -h, --help          print this help and exit\n"
               "      --version       print the version and exit\n"
               "      --window        play in a window instead of full screen (F11 switches)\n"
               "      --review FILE   open the review of the match recorded in FILE\n"
               "\n"
               "Qt's own options, such as -platform NAME, are accepted as well.\n")
        .arg(programName);
}

QString versionText(const QString& version) {
    return QStringLiteral("%1 %2\n").arg(kGameName, version);
}

}  // namespace shell
