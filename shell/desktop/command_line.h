// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// What the program's own command-line options ask for. Qt's options
// (-platform and the like) are Qt's: the application takes them out of the
// arguments before the rest are read for unknown ones.
enum class CommandLineRequest {
    Play,         // no option, or only --window and --review
    ShowHelp,     // --help, -h
    ShowVersion,  // --version
    Unknown,      // anything else
};

// The command line read: what it asks for, and how the game is to show.
struct CommandLine {
    CommandLineRequest request = CommandLineRequest::Play;
    // --window: in an ordinary window rather than full screen.
    bool startInWindow = false;
    // --review FILE or --review=FILE: the review of that record opens over
    // the start screen.
    QString reviewFile;
    // --host [PORT]: host a network match on that port (kDefaultPort
    // without one).
    bool host = false;
    quint16 hostPort = 0;
    // --join ADDRESS:PORT --code CODE: join the match hosted there.
    QString joinAddress;
    quint16 joinPort = 0;
    QString joinCode;
};

// The port a network match is hosted on unless --host names another.
inline constexpr quint16 kDefaultPort = 47213;

// Reads the arguments after the program's name: help or the version wherever
// they stand, else any argument but --window, one --review with its file,
// and one --host or one --join with its --code is unknown, as is an option
// without its value, a port that is not 1 ... 65535, an address of other
// than a host name's letters, or a code that is not six digits.
CommandLine readCommandLine(const QStringList& arguments);

// The text --help prints, for a program called programName, in the
// language of the translator installed.
QString usageText(const QString& programName);

// The text --version prints.
QString versionText(const QString& version);

}  // namespace shell
