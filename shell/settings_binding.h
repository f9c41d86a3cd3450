#pragma once

#include <QString>

namespace match {
struct Game;
}

namespace shell {

struct MainStage;

// Between the settings file, the game's settings and the option controls:
// the file is read into the game at start-up and written from it at quit;
// the controls show the game's settings and write to them when changed.
class SettingsBinding {
public:
    SettingsBinding(match::Game& game, MainStage& stage);

    // ReadSettings: the file's settings (or the defaults) become the game's;
    // the sound and music boxes are greyed for the run when media are missing.
    void load(const QString& appDir);

    // WriteSettings.
    void save(const QString& appDir) const;

private:
    void showSettings();
    void connectControls();

    match::Game& m_game;
    MainStage& m_stage;
};

}  // namespace shell
