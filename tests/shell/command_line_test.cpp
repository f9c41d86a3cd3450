// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/command_line.h"

#include <gtest/gtest.h>

namespace {

using shell::CommandLineRequest;

TEST(CommandLine, HelpAndVersionWinWhereverTheyStandAndAnythingButWindowOrReviewIsUnknown) {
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
        if (read.request == CommandLineRequest::Play) {
            EXPECT_EQ(read.startInWindow, c.startInWindow) << arguments;
            EXPECT_EQ(read.reviewFile.toStdString(), c.reviewFile) << arguments;
        }
    }
}

TEST(CommandLine, TheUsageNamesTheProgramAndItsOptions) {
    const QString usage = shell::usageText(QStringLiteral("quellinor"));
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: quellinor ")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--help")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--version")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--window")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--review FILE")));
    EXPECT_EQ(shell::versionText(QStringLiteral("1.0.0")), QStringLiteral("Quellinor 1.0.0\n"));
}

}  // namespace
