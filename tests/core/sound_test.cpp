// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the music starts again at its end, by the switches and the panels.
#include "match/sound.h"

#include <gtest/gtest.h>

#include "tests/support/recording_frontend.h"

namespace {

using testing_support::TestGame;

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
    t.frontend.music.clear();
    match::optionsMusicEnded(t.game);
    EXPECT_EQ(t.frontend.music, c.optionsMusicEnded);
}

INSTANTIATE_TEST_SUITE_P(Switches, MusicLoops,
                         ::testing::Values(LoopCase{true, false, false, {"play match music"}, {}},
                                           LoopCase{true, false, true, {}, {"play options music"}},
                                           LoopCase{false, false, false, {}, {}},
                                           LoopCase{false, false, true, {}, {}},
                                           LoopCase{true, true, false, {}, {}},
                                           LoopCase{true, true, true, {}, {}}));

}  // namespace
