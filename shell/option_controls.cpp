/*
 * Connects the option panels' controls to the game and sets them from it. Buttons go through run,
 * which applies a verb to the game and then calls m_changed; radio buttons also call it once their
 * tick is stored, while bars and check boxes only pass their value to the game. showChoices goes
 * the other way, with signals blocked so that an update does not come back as a player's choice.
 * The handlers keep references to the game and this object, so both must last as long as the
 * widgets can emit signals.
 */
#include "shell/option_controls.h"

#include <QSignalBlocker>
#include <utility>

#include "match/game.h"
#include "match/options.h"
#include "shell/main_stage.h"

namespace shell {

namespace {

using match::TableStyle;

// slidePanels brings the panel to rest at 618, its last animated step coming from 632, so a left
// edge below this limit means it has arrived.
constexpr int kOptionsPanelArrivedBelow = 622;

// Ticks a radio button or box from the game. A radio button of an exclusive
// group cannot be unticked; its partner's tick does that.
template <typename Button>
void tick(Button* button, bool ticked) {
    // Blocks only this button's signals. Ticking a radio button also unticks its partner, whose
    // toggled(false) still goes out; whenTicked ignores it.
    const QSignalBlocker quiet(button);
    // With Normal chosen, the calls for Easy and Hard are skipped and the one for Normal moves the
    // tick. If no value in a group matches, the old tick stays.
    if (ticked || !button->autoExclusive()) {
        button->setChecked(ticked);
    }
}

void place(QSlider* bar, int position) {
    // Without this, setValue would emit valueChanged and run the bar's game handler.
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
}

template <typename Button>
void onTick(Button* button, std::function<void(bool)> handler) {
    QObject::connect(button, &Button::toggled, button, std::move(handler));
}

}  // namespace

OptionControls::OptionControls(match::Game& game, MainStage& stage, std::function<void()> changed)
    : m_game(game), m_stage(stage), m_changed(std::move(changed)) {
    connectButtons();
    connectChoices();
}

// The game is changed before m_changed runs, so the callback sees the new state.
void OptionControls::run(const std::function<void(match::Game&)>& verb) {
    verb(m_game);
    m_changed();
}

void OptionControls::connectButtons() {
    const auto on = [this](Picture* button, std::function<void(match::Game&)> verb) {
        QObject::connect(button, &Picture::clicked, button,
                         [this, verb = std::move(verb)] { run(verb); });
    };
    on(m_stage.optionsButton, match::openOptions);
    on(m_stage.options.okButton, match::applyOptions);
    on(m_stage.more.okButton, match::applyMoreOptions);
    on(m_stage.media.okButton, match::applyMediaPanel);
    on(m_stage.options.moreButton, [this](match::Game& game) {
        // The more-options panel covers the options panel exactly, once that
        // has come to rest.
        const int left = m_stage.options.panel->x();
        match::openMoreOptions(game, left < kOptionsPanelArrivedBelow);
        // Tested after the call, so the panel moves only if the game now has it shown; the move is
        // done before run calls m_changed.
        if (game.panels.moreOptionsShown) {
            m_stage.more.panel->move(left, m_stage.more.panel->y());
        }
    });
}

void OptionControls::connectChoices() {
    // game and p refer to the game itself, so the handlers may capture them by reference and still
    // use them after this function returns.
    match::Game& game = m_game;
    match::PanelChoices& p = game.panels;
    // A switch from Easy to Hard toggles two buttons, Easy off and Hard on. Acting on the tick
    // alone gives one change and one m_changed per choice.
    const auto whenTicked = [this](QRadioButton* button, std::function<void()> handler) {
        onTick(button, [this, handler = std::move(handler)](bool ticked) {
            if (ticked) {
                handler();
                m_changed();
            }
        });
    };
    OptionsPanel& options = m_stage.options;
    whenTicked(options.onePlayerRadio, [&game] { match::choosePlayers(game, true); });
    whenTicked(options.twoPlayersRadio, [&game] { match::choosePlayers(game, false); });
    whenTicked(options.easyRadio, [&p] { p.strength = match::GameMode::Easy; });
    whenTicked(options.normalRadio, [&p] { p.strength = match::GameMode::Normal; });
    whenTicked(options.hardRadio, [&p] { p.strength = match::GameMode::Hard; });
    const std::pair<QRadioButton*, TableStyle> styles[] = {
        {m_stage.more.defaultStyleRadio, TableStyle::Default},
        {m_stage.more.holedStyleRadio, TableStyle::Holed},
        {m_stage.more.mysticStyleRadio, TableStyle::Mystic}};
    for (auto [button, style] : styles) {
        whenTicked(button, [&game, style] { game.settings.tableStyle = style; });
    }
    QObject::connect(options.timeBar, &QSlider::valueChanged, options.timeBar,
                     [&game](int position) { match::timeBarMoved(game, position); });
    QObject::connect(m_stage.more.tableSizeBar, &QSlider::valueChanged, m_stage.more.tableSizeBar,
                     [&game](int position) { match::tableSizeBarMoved(game, position); });
    onTick(options.soundBox, [&game](bool ticked) { game.settings.sound = ticked; });
    onTick(options.musicBox, [&game](bool ticked) { game.settings.music = ticked; });
    onTick(m_stage.media.soundBox, [&p](bool ticked) { p.mediaSoundTicked = ticked; });
    onTick(m_stage.media.musicBox, [&p](bool ticked) { p.mediaMusicTicked = ticked; });
    onTick(m_stage.more.variedColoursBox, [&p](bool ticked) { p.variedColoursTicked = ticked; });
    onTick(m_stage.more.animatedWindowsBox, [&p](bool ticked) { p.animatedTicked = ticked; });
}

void OptionControls::showChoices() {
    const match::Settings& settings = m_game.settings;
    const match::PanelChoices& p = m_game.panels;
    OptionsPanel& options = m_stage.options;
    MoreOptionsPanel& more = m_stage.more;
    MediaPanel& media = m_stage.media;

    tick(options.soundBox, settings.sound);
    tick(options.musicBox, settings.music);
    // A tick from the settings file stays visible on a greyed box.
    for (QCheckBox* box : {options.soundBox, options.musicBox, media.soundBox, media.musicBox}) {
        box->setEnabled(!m_game.mediaMissing);
    }
    tick(options.onePlayerRadio, p.onePlayerTicked);
    tick(options.twoPlayersRadio, p.twoPlayersTicked);
    tick(options.easyRadio, p.strength == match::GameMode::Easy);
    tick(options.normalRadio, p.strength == match::GameMode::Normal);
    tick(options.hardRadio, p.strength == match::GameMode::Hard);
    options.strengthGroup->setVisible(p.strengthShown);
    place(options.timeBar, p.timePosition);

    more.panel->setVisible(p.moreOptionsShown);
    more.tableSizeGroup->setVisible(p.sizeGroupShown);
    place(more.tableSizeBar, p.sizePosition);
    tick(more.defaultStyleRadio, settings.tableStyle == TableStyle::Default);
    tick(more.holedStyleRadio, settings.tableStyle == TableStyle::Holed);
    tick(more.mysticStyleRadio, settings.tableStyle == TableStyle::Mystic);
    tick(more.variedColoursBox, p.variedColoursTicked);
    tick(more.animatedWindowsBox, p.animatedTicked);

    // These come from the panel's own fields, not from settings.sound and settings.music, so the
    // two pairs of boxes can differ.
    tick(media.soundBox, p.mediaSoundTicked);
    tick(media.musicBox, p.mediaMusicTicked);
}

}  // namespace shell
