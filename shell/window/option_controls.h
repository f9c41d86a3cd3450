// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/widgets/verb_runner.h"

namespace match {
struct Game;
}

namespace shell {

struct MainStage;

// The option panels' controls and the main screen's Options button, wired to
// the rules: every click, tick and bar movement goes to the game, and the
// controls show the game's settings and panel choices, never the other way
// round.
class OptionControls {
public:
    OptionControls(const match::Game& game, MainStage& stage, RunVerb run);

    // Sets every control from the game without running its handler.
    void showChoices();

private:
    void connectButtons();
    void connectChoices();

    const match::Game& m_game;
    MainStage& m_stage;
    RunVerb m_run;
};

}  // namespace shell
