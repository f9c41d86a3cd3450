// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/start_up.h"

#include <gtest/gtest.h>

#include "match/game.h"
#include "tests/support/recording_frontend.h"

namespace {

using match::GameMode;
using match::Settings;
using testing_support::TestGame;

// Only the mode and the size are set; the other settings keep their defaults.
Settings storedAs(GameMode mode, int tableSize) {
    Settings stored;
    stored.gameMode = mode;
    stored.tableSize = static_cast<std::uint8_t>(tableSize);
    return stored;
}

// Against the computer a stored size of 5 or 6 is replaced by 7, while two players keep the size
// they stored.
TEST(StartUp, TheComputerAlwaysPlaysOnTheSevenTable) {
    const struct {
        GameMode mode;
        int storedSize;
        int playedSize;
    } cases[] = {{GameMode::Easy, 6, 7},
                 {GameMode::Normal, 5, 7},
                 {GameMode::Hard, 6, 7},
                 {GameMode::TwoPlayers, 5, 5},
                 {GameMode::TwoPlayers, 6, 6}};
    for (const auto& c : cases) {
        TestGame t;
        match::startUp(t.game, storedAs(c.mode, c.storedSize), false);
        const auto where = ::testing::Message()
                           << "mode " << static_cast<int>(c.mode) << ", size " << c.storedSize;
        EXPECT_EQ(t.game.settings.tableSize, c.playedSize) << where;
        // Each cell takes 80 pixels and one more closes the grid, so a 7 table is 561 pixels wide
        // and a 5 table 401. The area must follow the size played, not the one stored.
        EXPECT_EQ(t.game.boardAreaWidth, 80 * c.playedSize + 1) << where;
        EXPECT_EQ(t.game.boardAreaHeight, 80 * c.playedSize + 1) << where;
        // The board itself must be set up for the played size too, not just the setting.
        EXPECT_TRUE(t.game.board.isConsistent(c.playedSize)) << where;
        EXPECT_GE(t.frontend.presentations, 1) << where << ": the empty table is shown";
    }
}

// The varied colours, the animation and the marked red balls are stored as
// their boxes stand, whether or not the more-options panel's OK applied them.
TEST(StartUp, TheMoreOptionsBoxesStartAsStoredAndAreStoredAsTicked) {
    TestGame t;
    Settings stored = storedAs(GameMode::TwoPlayers, 5);
    stored.variedColours = true;
    stored.animatedWindows = false;
    stored.markedRed = true;
    match::startUp(t.game, stored, false);
    EXPECT_TRUE(t.game.panels.variedColoursTicked);
    EXPECT_FALSE(t.game.panels.animatedWindowsTicked);
    EXPECT_TRUE(t.game.panels.markedRedTicked);
    // Compares the whole settings, so a start with nothing ticked or unticked must store back
    // exactly what it was given.
    EXPECT_EQ(match::settingsToStore(t.game), stored);

    // Flips the boxes only, without applying them. The values to store must follow the boxes,
    // while the settings in play stay as they were.
    t.game.panels.variedColoursTicked = false;
    t.game.panels.animatedWindowsTicked = true;
    t.game.panels.markedRedTicked = false;
    const Settings toStore = match::settingsToStore(t.game);
    EXPECT_FALSE(toStore.variedColours);
    EXPECT_TRUE(toStore.animatedWindows);
    EXPECT_FALSE(toStore.markedRed);
    EXPECT_TRUE(t.game.settings.variedColours) << "the game plays on as applied";
    EXPECT_TRUE(t.game.settings.markedRed);
}

TEST(StartUp, AMissingMediaFileSilencesTheRun) {
    TestGame t;
    // The last argument reports the missing media file; the other tests here pass false.
    match::startUp(t.game, Settings{}, true);
    EXPECT_TRUE(t.game.mediaMissing);
    EXPECT_TRUE(t.frontend.effects.empty());
}

}  // namespace
