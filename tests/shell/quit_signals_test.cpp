// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Raises each signal in this very process while a QuitSignals object lives, and checks that its
// callback runs once, later, from the event loop.
TEST(QuitSignals, EachEndingSignalQuitsOnTheEventLoopAndTheDefaultsComeBack) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        int quits = 0;
        {
            const shell::QuitSignals quitSignals([&quits] { ++quits; });
            ASSERT_EQ(raise(signal), 0);
            EXPECT_EQ(quits, 0) << "not inside the handler";
            QElapsedTimer waited;
            waited.start();
            // Bounded at five seconds, so a signal that gets lost fails the test instead of
            // hanging it.
            while (quits == 0 && waited.elapsed() < 5000) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            EXPECT_EQ(quits, 1);
        }
        // A null new action only reads the current one; by now the object is destroyed.
        struct sigaction now {};
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

}  // namespace
