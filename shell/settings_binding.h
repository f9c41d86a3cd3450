#pragma once

#include <QString>

namespace match {
struct Game;
}

namespace shell {

// Between the settings file and the game: read at start-up, written at quit.
class SettingsBinding {
public:
    explicit SettingsBinding(match::Game& game) : m_game(game) {}

    // ReadSettings: the file's settings (or the defaults) become the game's,
    // and the more-options panel's boxes start ticked as they say.
    void load(const QString& appDir);

    // WriteSettings. The varied colours and the animation are written as
    // their boxes are ticked, applied or not.
    void save(const QString& appDir) const;

private:
    match::Game& m_game;
};

}  // namespace shell
