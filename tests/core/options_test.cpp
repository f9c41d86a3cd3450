// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/frame_tick.h"
#include "match/match_flow.h"
#include "match/moves.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::Effect;
using match::GameMode;
using match::TableStyle;
using testing_support::Effects;
using testing_support::MatchFixture;
using testing_support::TestGame;

using Music = std::vector<std::string>;

const std::string kStopMatch = "stop match music";
const std::string kPlayMatch = "play match music";
const std::string kPlayOptions = "play options music";
const std::string kStopOptions = "stop options music";

// The bare table of a style and size, within the board area that shows it.
bool showsBareTable(const match::Game& g, int tableSize, TableStyle style) {
    const TestGame bare(tableSize, style);
    const int side = 80 * tableSize + 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (!(g.canvas.pixel(x, y) == bare.game.canvas.pixel(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// The table is reset for n cells per side: empty inside, blocked beyond.
bool resetFor(const match::Game& g, int n) {
    for (int x = 1; x <= 7; ++x) {
        for (int y = 1; y <= 7; ++y) {
            const Cell expected = x <= n && y <= n ? Cell::Empty : Cell::Blocked;
            if (g.board.at(x, y) != expected) {
                return false;
            }
        }
    }
    return true;
}

TEST(OptionsButton, BeforeAMatchOpensTheOptionsPanelWithTheControlsSetFromTheSettings) {
    struct Case {
        GameMode mode;
        int tableSize;
        std::uint8_t time;
        int timeBefore;  // the time bar's position before
        bool one;
        int timePosition;
    };
    const Case cases[] = {
        {GameMode::Normal, 7, 1, 0, true, 1},
        {GameMode::Easy, 7, 3, 1, true, 2},
        {GameMode::TwoPlayers, 5, 5, 1, false, 3},
        {GameMode::TwoPlayers, 6, 7, 1, false, 4},
        {GameMode::TwoPlayers, 7, 10, 1, false, 5},
        {GameMode::TwoPlayers, 6, 50, 1, false, 0},
        // A settings file may hold a time the bar cannot show: it stays put.
        {GameMode::TwoPlayers, 6, 4, 3, false, 3},
    };
    for (const Case& c : cases) {
        TestGame t(c.tableSize);
        match::Game& g = t.game;
        g.settings.gameMode = c.mode;
        g.settings.timeSetting = c.time;
        g.panels.timePosition = c.timeBefore;
        g.panels.onePlayerTicked = !c.one;
        g.panels.twoPlayersTicked = c.one;
        g.panels.strengthShown = !c.one;
        g.panels.strength = c.mode == GameMode::Easy ? GameMode::Normal : GameMode::Easy;

        match::openOptions(g);
        const auto where = ::testing::Message()
                           << "mode " << int(c.mode) << ", time " << int(c.time);
        const match::PanelChoices& p = g.panels;
        EXPECT_TRUE(g.screen.optionsPanelOpen) << where;
        EXPECT_FALSE(g.screen.mediaPanelOpen) << where;
        EXPECT_FALSE(g.screen.optionsEnabled) << where;
        EXPECT_FALSE(g.screen.startEnabled) << where;
        EXPECT_EQ(t.frontend.effects, Effects{Effect::Click}) << where;
        EXPECT_EQ(p.onePlayerTicked, c.one) << where;
        EXPECT_EQ(p.twoPlayersTicked, !c.one) << where;
        EXPECT_EQ(p.strengthShown, c.one) << where;
        if (c.one) {
            EXPECT_EQ(p.strength, c.mode) << where;
        }
        EXPECT_EQ(p.sizePosition, c.tableSize - 5) << where;
        EXPECT_EQ(p.timePosition, c.timePosition) << where;
        EXPECT_EQ(g.settings.timeSetting, c.time) << where << ": the setting is kept";
        EXPECT_EQ(g.settings.tableSize, c.tableSize) << where;
    }
}

TEST(OptionsButton, DuringAMatchOpensTheMultimediaPanelWithCopiesOfSoundAndMusic) {
    for (const auto& [sound, music] : {std::pair{true, false}, std::pair{false, true}}) {
        MatchFixture m(5);
        match::Game& g = m.game;
        g.settings.sound = sound;
        g.settings.music = music;
        g.panels.mediaSoundTicked = !sound;
        g.panels.mediaMusicTicked = !music;

        match::openOptions(g);
        EXPECT_TRUE(g.screen.mediaPanelOpen) << sound;
        EXPECT_FALSE(g.screen.optionsPanelOpen) << sound;
        EXPECT_FALSE(g.screen.abortEnabled) << sound;
        EXPECT_FALSE(g.screen.optionsEnabled) << sound;
        EXPECT_EQ(g.panels.mediaSoundTicked, sound);
        EXPECT_EQ(g.panels.mediaMusicTicked, music);
        EXPECT_EQ(m.frontend.music, Music{}) << "the match music plays on";
    }
}

// Options before a match swaps the match music for the options music; OK
// stops the options music when Music was unticked meanwhile.
TEST(OptionsMusic, OptionsAndOkSwapTheMusicOnlyWithMusicOnAndTheMediaThere) {
    struct Case {
        bool musicAtOpen;
        bool musicAtOk;
        bool mediaMissing;
        Music atOpen;
        Music atOk;
    };
    const Case cases[] = {
        {true, true, false, {kStopMatch, kPlayOptions}, {}},
        {true, false, false, {kStopMatch, kPlayOptions}, {kStopOptions}},
        {false, true, false, {}, {}},
        {false, false, false, {}, {}},
        {true, false, true, {}, {}},
    };
    for (const Case& c : cases) {
        TestGame t(6);
        t.game.mediaMissing = c.mediaMissing;
        t.game.settings.music = c.musicAtOpen;
        const auto where = ::testing::Message() << "music " << c.musicAtOpen << " then "
                                                << c.musicAtOk << ", missing " << c.mediaMissing;
        match::openOptions(t.game);
        EXPECT_EQ(t.frontend.music, c.atOpen) << where;
        t.frontend.music.clear();
        t.game.settings.music = c.musicAtOk;
        match::applyOptions(t.game);
        EXPECT_EQ(t.frontend.music, c.atOk) << where;
    }
}

TEST(MultimediaPanel, OkAppliesTheTicksAndStartsOrStopsTheMatchMusic) {
    struct Case {
        bool musicAtOpen;
        bool mediaMusicTicked;
        bool mediaMissing;
        Music expected;
    };
    const Case cases[] = {
        {false, true, false, {kPlayMatch}},
        {true, false, false, {kStopMatch}},
        {true, true, false, {}},
        {false, false, false, {}},
        {false, true, true, {}},
        {true, false, true, {}},
    };
    for (const Case& c : cases) {
        MatchFixture m(5);
        match::Game& g = m.game;
        g.mediaMissing = c.mediaMissing;
        g.settings.music = c.musicAtOpen;
        match::openOptions(g);
        g.panels.mediaMusicTicked = c.mediaMusicTicked;
        g.panels.mediaSoundTicked = false;
        m.frontend = {};

        match::applyMediaPanel(g);
        const auto where = ::testing::Message()
                           << "music " << c.musicAtOpen << " then " << c.mediaMusicTicked
                           << ", missing " << c.mediaMissing;
        EXPECT_EQ(m.frontend.music, c.expected) << where;
        EXPECT_EQ(g.settings.music, c.mediaMusicTicked) << where;
        EXPECT_FALSE(g.settings.sound) << where;
        EXPECT_FALSE(g.screen.mediaPanelOpen) << where;
        EXPECT_TRUE(g.screen.abortEnabled) << where;
        EXPECT_TRUE(g.screen.optionsEnabled) << where;
    }
}

// Two players, More, 5 x 5 on the Holed table: the board area shrinks as
// soon as the more-options panel's OK is clicked, and the options panel's OK
// resets the board for five cells per side.
TEST(MoreOptions, TwoPlayersOnFiveByFiveFitTheBoardAreaAtOnceAndOkResetsTheTable) {
    TestGame t(7, TableStyle::Holed);
    match::Game& g = t.game;
    match::openOptions(g);
    match::choosePlayers(g, false);
    match::openMoreOptions(g, true);
    EXPECT_TRUE(g.panels.moreOptionsShown);
    EXPECT_TRUE(g.panels.sizeGroupShown);
    match::tableSizeBarMoved(g, 0);
    // The ticks until OK see a table of five, its ring blocked again.
    EXPECT_TRUE(g.board.isConsistent(5));

    match::applyMoreOptions(g);
    EXPECT_FALSE(g.panels.moreOptionsShown);
    EXPECT_EQ(g.settings.tableSize, 5);
    EXPECT_EQ(g.boardAreaWidth, 401);
    EXPECT_EQ(g.boardAreaHeight, 401);

    match::applyOptions(g);
    EXPECT_EQ(g.settings.gameMode, GameMode::TwoPlayers);
    EXPECT_EQ(g.settings.tableSize, 5);
    EXPECT_EQ(g.boardAreaWidth, 401);
    EXPECT_TRUE(resetFor(g, 5));
    EXPECT_FALSE(g.screen.optionsPanelOpen);
    EXPECT_TRUE(g.screen.startEnabled);
    EXPECT_TRUE(g.screen.optionsEnabled);
}

// Against the computer the table is 7 x 7: More moves the size bar there and
// hides it, and OK insists on it even if the bar was moved meanwhile.
TEST(MoreOptions, AgainstTheComputerTheTableIsSevenBySevenWhateverTheSizeBarSays) {
    TestGame t(5);
    match::Game& g = t.game;
    match::openOptions(g);
    ASSERT_EQ(g.panels.sizePosition, 0);
    match::choosePlayers(g, true);
    g.panels.strength = GameMode::Normal;
    match::openMoreOptions(g, true);
    EXPECT_EQ(g.panels.sizePosition, 2);
    EXPECT_FALSE(g.panels.sizeGroupShown);

    match::tableSizeBarMoved(g, 0);
    match::applyMoreOptions(g);
    ASSERT_EQ(g.boardAreaWidth, 401);
    match::applyOptions(g);
    EXPECT_EQ(g.settings.gameMode, GameMode::Normal);
    EXPECT_EQ(g.settings.tableSize, 7);
    EXPECT_EQ(g.boardAreaWidth, 561);
    EXPECT_EQ(g.boardAreaHeight, 561);
    EXPECT_TRUE(resetFor(g, 7));
}

// More clicked while the options panel is still sliding in, with One ticked,
// sets the 7 x 7 table without showing the more-options panel. Two players
// then keep that table, and OK fits the board area to it.
TEST(MoreOptions, MoreBeforeThePanelArrivedStillLeavesABoardAreaThatFitsTheTable) {
    TestGame t(5);
    match::Game& g = t.game;
    match::openOptions(g);
    match::choosePlayers(g, true);
    match::openMoreOptions(g, false);
    EXPECT_FALSE(g.panels.moreOptionsShown);
    EXPECT_EQ(g.settings.tableSize, 7);

    match::choosePlayers(g, false);
    match::applyOptions(g);
    EXPECT_EQ(g.settings.gameMode, GameMode::TwoPlayers);
    EXPECT_EQ(g.boardAreaWidth, 80 * g.settings.tableSize + 1);
    EXPECT_EQ(g.boardAreaHeight, 80 * g.settings.tableSize + 1);
    EXPECT_TRUE(resetFor(g, g.settings.tableSize));
}

// The more-options panel's OK takes the ticks of varied colours, animation
// and the marked red balls into the settings and draws the bare table at the
// chosen size; only the Default table is reset with it.
TEST(MoreOptions, OkAppliesTheTicksDrawsTheBareTableAndResetsOnlyTheDefaultTable) {
    struct Case {
        TableStyle style;
        bool varied;
        bool animated;
        bool marked;
        bool resets;
    };
    const Case cases[] = {
        {TableStyle::Default, true, false, true, true},
        {TableStyle::Holed, false, true, false, false},
        {TableStyle::Mystic, true, true, true, false},
    };
    for (const Case& c : cases) {
        TestGame t(7, c.style);
        match::Game& g = t.game;
        g.settings.variedColours = !c.varied;
        g.settings.animatedWindows = !c.animated;
        g.settings.markedRed = !c.marked;
        match::openOptions(g);
        match::choosePlayers(g, false);
        match::openMoreOptions(g, true);
        match::tableSizeBarMoved(g, 1);
        g.panels.variedColoursTicked = c.varied;
        g.panels.animatedWindowsTicked = c.animated;
        match::tickBox(g, match::OptionBox::MarkedRed, c.marked);
        EXPECT_EQ(g.settings.markedRed, !c.marked) << "a working copy until OK";
        match::placeGreen(g, 2, 2);
        t.frontend = {};

        match::applyMoreOptions(g);
        const auto where = ::testing::Message() << "style " << int(c.style);
        EXPECT_EQ(g.settings.variedColours, c.varied) << where;
        EXPECT_EQ(g.settings.animatedWindows, c.animated) << where;
        EXPECT_EQ(g.settings.markedRed, c.marked) << where;
        EXPECT_EQ(g.settings.tableSize, 6) << where;
        EXPECT_EQ(g.boardAreaWidth, 481) << where;
        EXPECT_TRUE(showsBareTable(g, 6, c.style)) << where;
        EXPECT_GE(t.frontend.presentations, 1) << where;
        // Each drawing of the bare table places the three captions.
        ASSERT_GE(t.frontend.captions.size(), 3u) << where;
        for (auto it = t.frontend.captions.end() - 3; it != t.frontend.captions.end(); ++it) {
            EXPECT_EQ(it->shown, it->style == c.style) << where;
        }
        EXPECT_EQ(g.board.at(2, 2), c.resets ? Cell::Empty : Cell::Green) << where;
        EXPECT_EQ(resetFor(g, 6), c.resets) << where;
    }
}

// A match ends, given up or over, while the multimedia panel is open: the
// panel closes with it and Abort can be clicked in the next match.
TEST(MultimediaPanel, ClosesWithTheMatchAndLeavesAbortEnabled) {
    struct Case {
        const char* name;
        void (*end)(MatchFixture&);
    };
    const Case cases[] = {
        {"given up",
         [](MatchFixture& m) {
             match::pauseMatch(m.game);
             match::abandonMatch(m.game);
         }},
        {"over",
         [](MatchFixture& m) {
             m.game.state.timeOut = true;
             match::frameTick(m.game);
             ASSERT_TRUE(m.game.state.matchOver);
             match::gameOverShown(m.game);
             match::closeGameOver(m.game);
         }},
    };
    for (const Case& c : cases) {
        MatchFixture m(5);
        match::openOptions(m.game);
        ASSERT_TRUE(m.game.screen.mediaPanelOpen);
        c.end(m);
        const match::Screen& screen = m.game.screen;
        EXPECT_FALSE(screen.mediaPanelOpen) << c.name;
        EXPECT_TRUE(screen.abortEnabled) << c.name;
        EXPECT_TRUE(screen.optionsEnabled) << c.name;
        EXPECT_TRUE(screen.startEnabled) << c.name;

        match::startMatch(m.game);
        EXPECT_TRUE(m.game.screen.abortShown) << c.name;
        EXPECT_TRUE(m.game.screen.abortEnabled) << c.name;
    }
}

}  // namespace
