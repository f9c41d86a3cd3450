// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

using shell::CommandLineRequest;

TEST(CommandLine, HelpAndVersionWinWhereverTheyStandAndAnythingElseIsUnknown) {
    const struct {
        QStringList arguments;
        CommandLineRequest request;
    } cases[] = {
        {{}, CommandLineRequest::Play},
        {{"--help"}, CommandLineRequest::ShowHelp},
        {{"-h"}, CommandLineRequest::ShowHelp},
        {{"--version"}, CommandLineRequest::ShowVersion},
        {{"-platform", "xcb", "--help"}, CommandLineRequest::ShowHelp},
        {{"--version", "--help"}, CommandLineRequest::ShowHelp},
        {{"--frobnicate"}, CommandLineRequest::Unknown},
        {{"table.txt"}, CommandLineRequest::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::readCommandLine(c.arguments), c.request)
            << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, TheUsageNamesTheProgramAndItsOptions) {
    const QString usage = shell::usageText(QStringLiteral("quellinor"));
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: quellinor ")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--help")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--version")));
    EXPECT_EQ(shell::versionText(QStringLiteral("1.0.0")), QStringLiteral("Quellinor 1.0.0\n"));
}

}  // namespace
