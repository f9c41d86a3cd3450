// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own players on Qt Multimedia, with a generated sound and
// whatever audio this machine has (none at all will do).
#include <gtest/gtest.h>
#include <QEventLoop>
#include <QTimer>

#include "shell/media_players.h"

namespace {

// Plays the file and waits for the end-of-play report, or gives up after a
// bound far beyond the file's length.
bool playsToTheEnd(shell::Player& player, const QString& file) {
    QEventLoop loop;
    bool ended = false;
    player.setEndOfPlay([&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    player.open(file);
    player.play();
    loop.exec();
    return ended;
}

TEST(MediaPlayer, PlaysAGeneratedSoundToItsEndAndReportsIt) {
    const QString click = QStringLiteral(QUELLINOR_TEST_MEDIA_DIR "/1.wav");
    const auto player = shell::makeMediaPlayer({});
    EXPECT_TRUE(playsToTheEnd(*player, click));
    // Played again from its end, it starts from the beginning.
    EXPECT_TRUE(playsToTheEnd(*player, click));
}

}  // namespace
