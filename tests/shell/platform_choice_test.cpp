// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/platform_choice.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of cases through platformToAsk(). The answer is "xcb" only when the player has
// chosen no platform, the session is Wayland and Qt's Wayland support is not installed; changing
// any one of these gives an empty answer, which leaves the choice as it was.
TEST(PlatformChoice, OnlyAWaylandSessionWithoutQtsWaylandIsSentToX) {
    const struct {
        const char* chosen;
        const char* session;
        bool waylandInstalled;
        const char* asked;
    } cases[] = {
        {"", "wayland", false, "xcb"},
        {"", "wayland", true, ""},  // native Wayland
        {"", "x11", false, ""},     // Qt's own choice
        {"", "", false, ""},
        {"wayland", "wayland", false, ""},  // the player's choice stands
        {"offscreen", "wayland", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::platformToAsk(c.chosen, c.session, c.waylandInstalled),
                  QByteArray(c.asked))
            << c.chosen << " / " << c.session << " / " << c.waylandInstalled;
    }
}

}  // namespace
