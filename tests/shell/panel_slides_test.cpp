// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/panel_slides.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shell::SlideConditions;
using shell::SlidePositions;

// The positions one control takes, tick by tick, until it stops moving.
template <typename Field>
std::vector<int> run(SlidePositions p, const SlideConditions& c, Field field) {
    // The positions come in by value, so a run leaves the caller's own untouched and several runs
    // can start from the same ones.
    std::vector<int> seen;
    // A bound for a control that would never settle; the longest run expected here is 24 ticks.
    for (int tick = 0; tick < 40; ++tick) {
        const int before = p.*field;
        shell::slidePanels(p, c);
        // The tick that moves nothing is not recorded, so the size is the number of ticks with
        // movement. A control that never moves gives an empty list, on which back() must not be
        // called.
        if (p.*field == before) {
            break;
        }
        seen.push_back(p.*field);
    }
    return seen;
}

TEST(PanelSlides, TheStatusPanelComesInStepByStepAndRestsAt605) {
    const auto seen = run(SlidePositions{}, {.matchRunning = true, .animatedWindows = true},
                          &SlidePositions::statusPanelLeft);
    ASSERT_EQ(seen.size(), 13u);
    // From 800 in steps of 15: 785 after the first tick, 620 after the twelfth, 605 after the
    // thirteenth.
    EXPECT_EQ(seen.front(), 785);
    EXPECT_EQ(seen[11], 620);
    EXPECT_EQ(seen.back(), 605);
    SlidePositions in;
    in.statusPanelLeft = 605;
    // No match is running in these conditions, so the panel slides back out to 800.
    EXPECT_EQ(run(in, {.animatedWindows = true}, &SlidePositions::statusPanelLeft).back(), 800);
}

TEST(PanelSlides, OpeningTheOptionsMovesPanelAndStartButtonIn13Ticks) {
    SlidePositions p;
    p.optionsPanelLeft = 800;
    const SlideConditions open{.optionsPanelOpen = true, .animatedWindows = true};
    const auto panel = run(p, open, &SlidePositions::optionsPanelLeft);
    const auto start = run(p, open, &SlidePositions::startLeft);
    ASSERT_EQ(panel.size(), 13u);
    EXPECT_EQ(panel.back(), 618);
    ASSERT_EQ(start.size(), 13u);
    EXPECT_EQ(start.back(), 801);

    // The runs above moved only copies, so the open state has to be set by hand. From here the
    // panel has 182 pixels to go back and the button 156.
    p.optionsPanelLeft = 618;
    p.startLeft = 801;
    const SlideConditions closed{.animatedWindows = true};
    EXPECT_EQ(run(p, closed, &SlidePositions::optionsPanelLeft).size(), 13u);
    EXPECT_EQ(run(p, closed, &SlidePositions::startLeft).back(), 645);
}

// The default left edge is not the closed place at 800, which is why the tests that need a closed
// panel set 800 themselves.
TEST(PanelSlides, TheOptionsPanelLeavesFromItsLaidOutPlaceIn24Steps) {
    const auto seen =
        run(SlidePositions{}, {.animatedWindows = true}, &SlidePositions::optionsPanelLeft);
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(seen.back(), 800);
}

// Where the button stops depends on where it starts: it rises 72 pixels from the default 24 to
// -48, but 90 from 40 to -50.
TEST(PanelSlides, TheAbortButtonRisesOnlyWithAnimation) {
    SlidePositions p;
    EXPECT_EQ(
        run(p, {.mediaPanelOpen = true, .animatedWindows = true}, &SlidePositions::abortTop).back(),
        -48);
    p.abortTop = 40;
    EXPECT_EQ(
        run(p, {.mediaPanelOpen = true, .animatedWindows = true}, &SlidePositions::abortTop).back(),
        -50);
    EXPECT_TRUE(run(p, {.mediaPanelOpen = true}, &SlidePositions::abortTop).empty());
}

TEST(PanelSlides, WithoutAnimationEverythingJumpsInOneTick) {
    SlidePositions p;
    p.optionsPanelLeft = 800;
    shell::slidePanels(p, {.matchRunning = true, .mediaPanelOpen = true, .optionsPanelOpen = true});
    // The 24 is the abort button's top, left alone even with the media panel open, since that
    // button moves only with animation.
    EXPECT_EQ(p, (SlidePositions{605, 605, 24, 801, 618}));
    // Goes on from the positions just reached, so this checks the jump back and not a fresh start.
    shell::slidePanels(p, {});
    EXPECT_EQ(p, (SlidePositions{800, 800, 24, 645, 800}));
}

}  // namespace
