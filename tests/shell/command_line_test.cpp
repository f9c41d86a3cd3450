// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/command_line.h"

#include <gtest/gtest.h>

namespace {

using shell::CommandLineRequest;

// Feeds argument lists to shell::readCommandLine and compares the request and the fields it fills,
// then checks the usage and version texts. Both parsing tests are tables: a row holds one command
// line with its expected outcome, and a loop reads it and labels a failure with the arguments
// joined by spaces. Rows whose request is not Play carry filler values, because the remaining
// fields are compared for Play alone. The rows share no state, so their order does not matter and
// new ones can go anywhere.
TEST(CommandLine, HelpAndVersionWinWhereverTheyStandAndAnythingButWindowOrReviewIsUnknown) {
    // The rows pin a ranking: help beats version, and both beat a complete --review pair. --review
    // takes the next argument as it stands, so "--review", "--window" reads a file named --window
    // and leaves the window flag false. A missing or empty file name, a second file and a second
    // --review are Unknown, while a repeated --window is accepted.
    const struct {
        QStringList arguments;
        CommandLineRequest request;
        bool startInWindow;
        const char* reviewFile;
    } cases[] = {
        {{}, CommandLineRequest::Play, false, ""},
        {{"--window"}, CommandLineRequest::Play, true, ""},
        {{"--window", "--window"}, CommandLineRequest::Play, true, ""},
        {{"--help"}, CommandLineRequest::ShowHelp, false, ""},
        {{"-h"}, CommandLineRequest::ShowHelp, false, ""},
        {{"--version"}, CommandLineRequest::ShowVersion, false, ""},
        {{"-platform", "xcb", "--help"}, CommandLineRequest::ShowHelp, false, ""},
        {{"--version", "--help"}, CommandLineRequest::ShowHelp, false, ""},
        {{"--window", "--help"}, CommandLineRequest::ShowHelp, false, ""},
        {{"--window", "--version"}, CommandLineRequest::ShowVersion, false, ""},
        {{"--review", "match.txt", "--help"}, CommandLineRequest::ShowHelp, false, ""},
        {{"--frobnicate"}, CommandLineRequest::Unknown, false, ""},
        {{"--window", "table.txt"}, CommandLineRequest::Unknown, false, ""},
        {{"-window"}, CommandLineRequest::Unknown, false, ""},
        {{"table.txt"}, CommandLineRequest::Unknown, false, ""},
        {{"--review", "match.txt"}, CommandLineRequest::Play, false, "match.txt"},
        {{"--review=match.txt"}, CommandLineRequest::Play, false, "match.txt"},
        {{"--window", "--review", "a b.txt"}, CommandLineRequest::Play, true, "a b.txt"},
        {{"--review=match.txt", "--window"}, CommandLineRequest::Play, true, "match.txt"},
        {{"--review", "--window"}, CommandLineRequest::Play, false, "--window"},
        {{"--review"}, CommandLineRequest::Unknown, false, ""},
        {{"--window", "--review"}, CommandLineRequest::Unknown, false, ""},
        {{"--review="}, CommandLineRequest::Unknown, false, ""},
        {{"--review", "a.txt", "b.txt"}, CommandLineRequest::Unknown, false, ""},
        {{"--review", "a.txt", "--review", "b.txt"}, CommandLineRequest::Unknown, false, ""},
        {{"--reviewed", "a.txt"}, CommandLineRequest::Unknown, false, ""},
    };
    for (const auto& c : cases) {
        const shell::CommandLine read = shell::readCommandLine(c.arguments);
        const std::string arguments = c.arguments.join(' ').toStdString();
        EXPECT_EQ(read.request, c.request) << arguments;
        // A row such as "--window", "--help" expects false for the window flag although --window
        // was given; this condition keeps that filler from being compared.
        if (read.request == CommandLineRequest::Play) {
            EXPECT_EQ(read.startInWindow, c.startInWindow) << arguments;
            EXPECT_EQ(read.reviewFile.toStdString(), c.reviewFile) << arguments;
        }
    }
}

// The port of --host is optional: without one, or with another option next, kDefaultPort applies.
// 65535 is the highest port taken, 65536 is refused. --join needs both a port and a --code of
// exactly six digits, in either order, and the brackets of an IPv6 address are stripped:
// "[fe80::1]:47213" gives fe80::1 and 47213. Hosting and joining together are refused.
TEST(CommandLine, HostAndJoinTakeTheirValuesAndRefuseAnythingElse) {
    const struct {
        QStringList arguments;
        bool understood;
        quint16 hostPort;  // 0: not hosting
        const char* address;
        quint16 joinPort;
    } cases[] = {
        {{"--host"}, true, shell::kDefaultPort, "", 0},
        {{"--host", "5000"}, true, 5000, "", 0},
        {{"--host", "--window"}, true, shell::kDefaultPort, "", 0},
        {{"--host", "65535"}, true, 65535, "", 0},
        {{"--join", "10.0.0.2:47213", "--code", "012345"}, true, 0, "10.0.0.2", 47213},
        {{"--code", "012345", "--join", "den.local:9"}, true, 0, "den.local", 9},
        {{"--join", "[fe80::1]:47213", "--code", "999999"}, true, 0, "fe80::1", 47213},
        {{"--host", "0"}, false, 0, "", 0},  // no port, and no argument of ours
        {{"--host", "65536"}, false, 0, "", 0},
        {{"--host", "--host"}, false, 0, "", 0},
        {{"--hostile"}, false, 0, "", 0},
        {{"--join", "10.0.0.2:47213"}, false, 0, "", 0},
        {{"--code", "123456"}, false, 0, "", 0},
        {{"--join", "10.0.0.2", "--code", "123456"}, false, 0, "", 0},
        {{"--join", "10.0.0.2:", "--code", "123456"}, false, 0, "", 0},
        {{"--join", ":47213", "--code", "123456"}, false, 0, "", 0},
        {{"--join", "a;rm -rf:47213", "--code", "123456"}, false, 0, "", 0},
        {{"--join", "a/b:47213", "--code", "123456"}, false, 0, "", 0},
        {{"--join", "h:1", "--code", "12345"}, false, 0, "", 0},
        {{"--join", "h:1", "--code", "1234567"}, false, 0, "", 0},
        {{"--join", "h:1", "--code", "12345a"}, false, 0, "", 0},
        {{"--join", "h:1", "--code"}, false, 0, "", 0},
        {{"--host", "--join", "h:1", "--code", "123456"}, false, 0, "", 0},
    };
    for (const auto& c : cases) {
        const shell::CommandLine read = shell::readCommandLine(c.arguments);
        const std::string arguments = c.arguments.join(' ').toStdString();
        // Two booleans are compared, so a refused row passes on whichever request is not Play, not
        // on Unknown alone.
        EXPECT_EQ(read.request == CommandLineRequest::Play, c.understood) << arguments;
        if (read.request == CommandLineRequest::Play) {
            // hostPort counts only when host is set. Otherwise 0 is put in its place, so a join
            // row expects 0 whatever hostPort holds.
            EXPECT_EQ(read.host ? read.hostPort : 0, c.hostPort) << arguments;
            EXPECT_EQ(read.joinAddress.toStdString(), c.address) << arguments;
            EXPECT_EQ(read.joinPort, c.joinPort) << arguments;
        }
    }
}

// The usage is matched by its opening and its option spellings, which leaves wording and order
// free to change. The version text is matched whole, including its final line break, and its name
// does not come from the argument.
TEST(CommandLine, TheUsageNamesTheProgramAndItsOptions) {
    const QString usage = shell::usageText(QStringLiteral("quellinor"));
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: quellinor ")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--help")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--version")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--window")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--review FILE")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--host [PORT]")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--join ADDRESS:PORT --code CODE")));
    EXPECT_EQ(shell::versionText(QStringLiteral("1.0.0")), QStringLiteral("Quellinor 1.0.0\n"));
}

}  // namespace
