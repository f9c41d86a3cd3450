#include "shell/settings_binding.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <utility>

#include "match/game.h"
#include "match/match_clock.h"
#include "shell/main_stage.h"
#include "shell/settings_file.h"

namespace shell {

namespace {

using match::TableStyle;

QRadioButton* styleButton(MoreOptionsPanel& more, TableStyle style) {
    switch (style) {
        case TableStyle::Default:
            return more.rdefault;
        case TableStyle::Holed:
            return more.rHoled;
        case TableStyle::Mystic:
            return more.rMystic;
        case TableStyle::None:
            break;
    }
    return nullptr;
}

}  // namespace

SettingsBinding::SettingsBinding(match::Game& game, MainStage& stage)
    : m_game(game), m_stage(stage) {
    connectControls();
}

void SettingsBinding::load(const QString& appDir) {
    m_game.settings = readSettingsFile(appDir);
    showSettings();
}

void SettingsBinding::save(const QString& appDir) const {
    writeSettingsFile(appDir, m_game.settings);
}

void SettingsBinding::showSettings() {
    const match::Settings& settings = m_game.settings;
    OptionsPanel& options = m_stage.options;
    MoreOptionsPanel& more = m_stage.more;
    options.sound->setChecked(settings.sound);
    options.music->setChecked(settings.music);
    more.Crandom->setChecked(settings.randomColours);
    more.Canimated->setChecked(settings.animatedWindows);
    if (QRadioButton* style = styleButton(more, settings.tableStyle)) {
        style->setChecked(true);
    }
    // A tick from the settings file stays visible on a greyed box.
    for (QCheckBox* box :
         {options.sound, options.music, m_stage.media.sound1, m_stage.media.music1}) {
        box->setEnabled(!m_game.mediaMissing);
    }
}

void SettingsBinding::connectControls() {
    match::Settings& settings = m_game.settings;
    QObject::connect(m_stage.options.sound, &QCheckBox::toggled,
                     [&settings](bool ticked) { settings.sound = ticked; });
    QObject::connect(m_stage.options.music, &QCheckBox::toggled,
                     [&settings](bool ticked) { settings.music = ticked; });
    // TtimeChange
    QObject::connect(m_stage.options.Ttime, &QSlider::valueChanged, [&settings](int position) {
        settings.timeSetting = match::timeSettingAt(position);
    });
    for (TableStyle style : {TableStyle::Default, TableStyle::Holed, TableStyle::Mystic}) {
        QObject::connect(styleButton(m_stage.more, style), &QRadioButton::toggled,
                         [&settings, style](bool ticked) {
                             if (ticked) {
                                 settings.tableStyle = style;
                             }
                         });
    }
}

}  // namespace shell
