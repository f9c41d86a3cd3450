#pragma once

#include <functional>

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
    // changed runs after every verb, to bring the whole screen up to date.
    OptionControls(match::Game& game, MainStage& stage, std::function<void()> changed);

    // Sets every control from the game without running its handler.
    void showChoices();

private:
    void connectButtons();
    void connectChoices();
    void run(const std::function<void(match::Game&)>& verb);

    match::Game& m_game;
    MainStage& m_stage;
    std::function<void()> m_changed;
};

}  // namespace shell
