// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/command_line.h"

#include <QCoreApplication>

#include "shell/desktop/game_title.h"

namespace shell {

CommandLine readCommandLine(const QStringList& arguments) {
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        return {CommandLineRequest::ShowHelp};
    }
    if (arguments.contains(QLatin1String("--version"))) {
        return {CommandLineRequest::ShowVersion};
    }
    const qsizetype windows = arguments.count(QLatin1String("--window"));
    if (windows != arguments.size()) {
        return {CommandLineRequest::Unknown};
    }
    return {CommandLineRequest::Play, windows > 0};
}

QString usageText(const QString& programName) {
    //: The answer to --help. %1 is the program's name; the options' names stay
    //: as they are.
    return QCoreApplication::translate(
               "shell::CommandLine",
               "Usage: %1 [OPTION]...\n"
               "A board game for one or two players: green and red balls fight for the table.\n"
               "\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the version and exit\n"
               "      --window   play in a window instead of full screen (F11 switches)\n"
               "\n"
               "Qt's own options, such as -platform NAME, are accepted as well.\n")
        .arg(programName);
}

QString versionText(const QString& version) {
    return QStringLiteral("%1 %2\n").arg(kGameName, version);
}

}  // namespace shell
