// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/command_line.h"

#include <QCoreApplication>
#include <algorithm>

#include "shell/desktop/game_title.h"

namespace shell {

namespace {

// Reads the program's arguments into one CommandLine and makes the texts for help and version.
// readCommandLine looks for those two requests first, then walks the arguments once, handing
// network options to readNetworkOption, which shares its index and moves it past each value it
// takes. An argument that fits nowhere drops everything gathered so far, since asking returns a
// fresh CommandLine holding just the request. Whether the options go together is judged after the
// walk, so their order does not matter.
CommandLine asking(CommandLineRequest request) {
    CommandLine read;
    read.request = request;
    return read;
}

// Returns 0 for text that is no port, which is free to mean that because 0 is itself out of range.
// The range is checked before the cast: "65536" would otherwise wrap to 0 and "65537" to 1.
quint16 portOf(const QString& text) {
    bool number = false;
    const uint port = text.toUInt(&number);
    return number && port >= 1 && port <= 65535 && !text.startsWith(QLatin1Char('+'))
               ? static_cast<quint16>(port)
               : 0;
}

// "host:port", "192.0.2.7:47213" or "[2001:db8::7]:47213"; false for
// anything else.
bool readAddress(const QString& text, CommandLine& read) {
    // The last colon parts address and port, since an IPv6 address has colons of its own:
    // "[2001:db8::7]:47213" gives port 47213 and, once the brackets are off, "2001:db8::7".
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    QString address = text.left(colon);
    if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']'))) {
        address = address.mid(1, address.size() - 2);
    }
    const bool plain = std::all_of(address.begin(), address.end(), [](QChar c) {
        // isLetterOrNumber accepts letters of every script, so the bound of 128 keeps it to ASCII.
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') ||
               c == QLatin1Char('-') || c == QLatin1Char(':');
    });
    // Both fields are filled even when the result is false; the caller then discards read.
    read.joinAddress = address;
    read.joinPort = colon > 0 ? portOf(text.mid(colon + 1)) : 0;
    return plain && !address.isEmpty() && address.size() <= 253 && read.joinPort != 0;
}

// The network options at arguments[i], which it moves past their values;
// false for none of them, or one not as it should be.
bool readNetworkOption(const QStringList& arguments, qsizetype& i, CommandLine& read) {
    const QString& argument = arguments[i];
    const bool more = i + 1 < arguments.size();
    if (argument == QLatin1String("--host") && !read.host) {
        read.host = true;
        read.hostPort = kDefaultPort;
        // The port is optional, so the next argument is used up only if it is a valid one. In
        // "--host --window" the second is left to the walk; in "--host 0" the "0" is left too, and
        // refused there as unknown.
        if (more && portOf(arguments[i + 1]) != 0) {
            read.hostPort = portOf(arguments[++i]);
        }
        return true;
    }
    // An address already read makes a second --join fall through to false, as read.host does for
    // --host.
    if (argument == QLatin1String("--join") && more && read.joinAddress.isEmpty()) {
        return readAddress(arguments[++i], read);
    }
    if (argument == QLatin1String("--code") && more && read.joinCode.isEmpty()) {
        // Kept as text, so that a code such as "004217" keeps its leading zeros.
        read.joinCode = arguments[++i];
        return read.joinCode.size() == 6 &&
               std::all_of(read.joinCode.begin(), read.joinCode.end(),
                           [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    }
    return false;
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
        // The prefixes also catch spellings such as "--host=5000", which readNetworkOption refuses
        // because it compares whole names.
        if (argument.startsWith(QLatin1String("--host")) ||
            argument.startsWith(QLatin1String("--join")) ||
            argument.startsWith(QLatin1String("--code"))) {
            if (!readNetworkOption(arguments, i, read)) {
                return asking(CommandLineRequest::Unknown);
            }
            continue;
        }
        QString file;
        if (argument == review && i + 1 < arguments.size()) {
            file = arguments[++i];
        } else if (argument.startsWith(reviewIs)) {
            file = argument.mid(reviewIs.size());
        }
        // An empty file stands for three cases: an argument nobody knows, --review as the last
        // argument, and "--review=" with nothing after it.
        if (file.isEmpty() || reviewGiven) {
            return asking(CommandLineRequest::Unknown);
        }
        reviewGiven = true;
        read.reviewFile = file;
    }
    // Hosting and joining at once, or a join without its code, or a code
    // without a join, asks for nothing that can be done.
    const bool joining = !read.joinAddress.isEmpty();
    // The second test is true when just one of address and code was given.
    if ((read.host && joining) || joining != !read.joinCode.isEmpty()) {
        return asking(CommandLineRequest::Unknown);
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
               "      --host [PORT]   host a match for a friend on another computer\n"
               "      --join ADDRESS:PORT --code CODE\n"
               "                      join the match hosted there, with its join code\n"
               "\n"
               "Qt's own options, such as -platform NAME, are accepted as well.\n")
        .arg(programName);
}

QString versionText(const QString& version) {
    return QStringLiteral("%1 %2\n").arg(kGameName, version);
}

}  // namespace shell
