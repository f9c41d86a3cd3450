/*
 * Copies two settings into the panel's tick boxes on load and takes them back from there on save.
 */
#include "shell/settings_binding.h"

#include "match/game.h"
#include "shell/settings_file.h"

namespace shell {

void SettingsBinding::load(const QString& appDir) {
    m_game.settings = readSettingsFile(appDir);
    m_game.panels.variedColoursTicked = m_game.settings.randomColours;
    m_game.panels.animatedTicked = m_game.settings.animatedWindows;
}

void SettingsBinding::save(const QString& appDir) const {
    // Works on a copy, so saving leaves the running game's settings unchanged.
    match::Settings stored = m_game.settings;
    stored.randomColours = m_game.panels.variedColoursTicked;
    stored.animatedWindows = m_game.panels.animatedTicked;
    writeSettingsFile(appDir, stored);
}

}  // namespace shell
