// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/screen_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenScale, TheStageFillsTheScreenButIsNeverShrunkByQt) {
    const struct {
        QSize screen;
        double factor;
    } cases[] = {
        {{800, 600}, 1.0},    {{1280, 800}, 4.0 / 3},  // the height decides
        {{1920, 1080}, 1.8},                           // the height decides
        {{1024, 1200}, 1.28},                          // the width decides
        {{640, 480}, 1.0},                             // the main window scales the stage down
        {{3840, 2160}, 3.6},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(shell::stageScale(c.screen), c.factor)
            << c.screen.width() << " x " << c.screen.height();
    }
}

TEST(ScreenScale, EachScreenIsNamedWithItsOwnFactor) {
    EXPECT_EQ(shell::screenScaleFactors({{QStringLiteral("HEADLESS-1"), {1280, 800}},
                                         {QStringLiteral("HEADLESS-2"), {1920, 1080}},
                                         {QStringLiteral("DP-1"), {800, 600}}}),
              QByteArray("HEADLESS-1=1.33333;HEADLESS-2=1.8;DP-1=1"));
}

}  // namespace
