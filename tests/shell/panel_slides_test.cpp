#include "shell/panel_slides.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shell::SlideConditions;
using shell::SlidePositions;

// The positions one control takes, tick by tick, until it stops moving.
template <typename Field>
std::vector<int> run(SlidePositions p, const SlideConditions& c, Field field) {
    std::vector<int> seen;
    for (int tick = 0; tick < 40; ++tick) {
        const int before = p.*field;
        shell::SlidePanels(p, c);
        if (p.*field == before) {
            break;
        }
        seen.push_back(p.*field);
    }
    return seen;
}

TEST(SlidePanels, TheStatusPanelComesInStepByStepAndRestsAt605) {
    const auto seen = run(SlidePositions{}, {.matchRunning = true, .animatedWindows = true},
                          &SlidePositions::pallapotLeft);
    ASSERT_EQ(seen.size(), 13u);
    EXPECT_EQ(seen.front(), 785);
    EXPECT_EQ(seen[11], 620);
    EXPECT_EQ(seen.back(), 605);
    SlidePositions in;
    in.pallapotLeft = 605;
    EXPECT_EQ(run(in, {.animatedWindows = true}, &SlidePositions::pallapotLeft).back(), 800);
}

TEST(SlidePanels, OpeningTheOptionsMovesPanelAndStartButtonIn13Ticks) {
    SlidePositions p;
    p.panel1Left = 800;
    const SlideConditions open{.panel1Open = true, .animatedWindows = true};
    const auto panel = run(p, open, &SlidePositions::panel1Left);
    const auto start = run(p, open, &SlidePositions::istartLeft);
    ASSERT_EQ(panel.size(), 13u);
    EXPECT_EQ(panel.back(), 618);
    ASSERT_EQ(start.size(), 13u);
    EXPECT_EQ(start.back(), 801);

    p.panel1Left = 618;
    p.istartLeft = 801;
    const SlideConditions closed{.animatedWindows = true};
    EXPECT_EQ(run(p, closed, &SlidePositions::panel1Left).size(), 13u);
    EXPECT_EQ(run(p, closed, &SlidePositions::istartLeft).back(), 645);
}

TEST(SlidePanels, TheOptionsPanelLeavesFromItsLaidOutPlaceIn24Steps) {
    const auto seen = run(SlidePositions{}, {.animatedWindows = true}, &SlidePositions::panel1Left);
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_EQ(seen.back(), 800);
}

TEST(SlidePanels, TheAbortButtonRisesOnlyWithAnimation) {
    SlidePositions p;
    EXPECT_EQ(
        run(p, {.pmediaOpen = true, .animatedWindows = true}, &SlidePositions::iabortTop).back(),
        -48);
    p.iabortTop = 40;
    EXPECT_EQ(
        run(p, {.pmediaOpen = true, .animatedWindows = true}, &SlidePositions::iabortTop).back(),
        -50);
    EXPECT_TRUE(run(p, {.pmediaOpen = true}, &SlidePositions::iabortTop).empty());
}

TEST(SlidePanels, WithoutAnimationEverythingJumpsInOneTick) {
    SlidePositions p;
    p.panel1Left = 800;
    shell::SlidePanels(p, {.matchRunning = true, .pmediaOpen = true, .panel1Open = true});
    EXPECT_EQ(p, (SlidePositions{605, 605, 24, 801, 618}));
    shell::SlidePanels(p, {});
    EXPECT_EQ(p, (SlidePositions{800, 800, 24, 645, 800}));
}

}  // namespace
