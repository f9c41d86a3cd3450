// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the music starts again at its end, by the switches and the panels;
// what is made ready for the first sound.
#include "match/sound.h"

#include <gtest/gtest.h>

#include "match/options.h"
#include "tests/support/recording_frontend.h"

namespace {

using testing_support::TestGame;

// Checks which sound calls reach the frontend for each setting of the switches. The first suite
// lets the match music and the options music end and looks at which one starts again. The second
// covers what is made ready before the first sound, at start and when an option or the multimedia
// panel turns something on. Expected calls are lists of strings compared with the frontend's
// records, where an empty list means no call at all.
struct LoopCase {
    bool music;
    bool mediaMissing;
    bool optionsOpen;
    std::vector<std::string> matchMusicEnded;
    std::vector<std::string> optionsMusicEnded;
};

class MusicLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(MusicLoops, EachPieceLoopsWhereItBelongs) {
    const LoopCase& c = GetParam();
    TestGame t(7);
    t.game.settings.music = c.music;
    t.game.mediaMissing = c.mediaMissing;
    t.game.screen.optionsPanelOpen = c.optionsOpen;
    match::matchMusicEnded(t.game);
    EXPECT_EQ(t.frontend.music, c.matchMusicEnded);
    // Without this, a restart of the match music would also appear in the second comparison.
    t.frontend.music.clear();
    match::optionsMusicEnded(t.game);
    EXPECT_EQ(t.frontend.music, c.optionsMusicEnded);
}

// With music on and the media present, the options panel decides: closed, only the match piece
// loops; open, only the options piece. The other four rows switch music off or lack the media, and
// nothing restarts whatever the panel does.
INSTANTIATE_TEST_SUITE_P(Switches, MusicLoops,
                         ::testing::Values(LoopCase{true, false, false, {"play match music"}, {}},
                                           LoopCase{true, false, true, {}, {"play options music"}},
                                           LoopCase{false, false, false, {}, {}},
                                           LoopCase{false, false, true, {}, {}},
                                           LoopCase{true, true, false, {}, {}},
                                           LoopCase{true, true, true, {}, {}}));

// One setting of the switches with the kinds of sound to be made ready, in the order expected:
// effects before music.
struct PrepareCase {
    bool sound;
    bool music;
    bool mediaMissing;
    std::vector<std::string> prepared;
};

class PrepareSound : public ::testing::TestWithParam<PrepareCase> {};

TEST_P(PrepareSound, OnlyWhatIsOnIsMadeReady) {
    const PrepareCase& c = GetParam();
    TestGame t(7);
    t.game.settings.sound = c.sound;
    t.game.settings.music = c.music;
    t.game.mediaMissing = c.mediaMissing;
    match::prepareSound(t.game);
    EXPECT_EQ(t.frontend.prepared, c.prepared);
    EXPECT_TRUE(t.frontend.effects.empty()) << "nothing plays";
    EXPECT_TRUE(t.frontend.music.empty()) << "nothing plays";
}

// The last row has both switches on and still expects nothing, because missing media outweighs
// them.
INSTANTIATE_TEST_SUITE_P(Switches, PrepareSound,
                         ::testing::Values(PrepareCase{true, false, false, {"effects"}},
                                           PrepareCase{false, true, false, {"music"}},
                                           PrepareCase{true, true, false, {"effects", "music"}},
                                           PrepareCase{false, false, false, {}},
                                           PrepareCase{true, true, true, {}}));

TEST(PrepareSound, TurningSoundOrMusicOnMakesItReady) {
    TestGame t(7);
    t.game.settings.sound = false;
    t.game.settings.music = false;
    // Neither turning sound off nor ticking an unrelated box may prepare anything.
    match::tickBox(t.game, match::OptionBox::Sound, false);
    match::tickBox(t.game, match::OptionBox::VariedColours, true);
    EXPECT_TRUE(t.frontend.prepared.empty());
    match::tickBox(t.game, match::OptionBox::Sound, true);
    EXPECT_EQ(t.frontend.prepared, (std::vector<std::string>{"effects"}));
    t.frontend.prepared.clear();
    // Sound is still on from the step before, so ticking music prepares everything that is on and
    // not just the new choice.
    match::tickBox(t.game, match::OptionBox::Music, true);
    EXPECT_EQ(t.frontend.prepared, (std::vector<std::string>{"effects", "music"}))
        << "again: the voices take a second time as nothing";
}

TEST(PrepareSound, TheMultimediaPanelMakesReadyWhatItTurnsOn) {
    TestGame t(7);
    t.game.settings.sound = false;
    t.game.settings.music = false;
    // The panel's ticks differ from each other on purpose: only music goes on, so effects in the
    // list would mean that the sound tick was ignored.
    t.game.panels.mediaSoundTicked = false;
    t.game.panels.mediaMusicTicked = true;
    match::applyMediaPanel(t.game);
    EXPECT_EQ(t.frontend.prepared, (std::vector<std::string>{"music"}));
}

}  // namespace
