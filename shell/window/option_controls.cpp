// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window/option_controls.h"

#include <QSignalBlocker>
#include <utility>

#include "match/game.h"
#include "match/options.h"
#include "shell/stage/main_stage.h"
#include "shell/stage/stage_layout.h"

namespace shell {

namespace {

using match::TableStyle;

// Ticks a radio button or box from the game. A radio button of an exclusive
// group cannot be unticked; its partner's tick does that.
template <typename Button>
void tick(Button* button, bool ticked) {
    // Qt emits toggled for changes made by code as well as by the player. Without the blocker,
    // showing the game's state would run the control's verb and send that state back to the game
    // as a new choice. The block ends when the function returns.
    const QSignalBlocker quiet(button);
    // A check box is not autoExclusive, so it takes both values. A radio button called with false
    // is left as it is: going from one player to two, the call for onePlayerRadio does nothing and
    // the one for twoPlayersRadio moves the tick.
    if (ticked || !button->autoExclusive()) {
        button->setChecked(ticked);
    }
}

// Moves a bar to the game's position without running its verb. QSlider clamps a position outside
// its range, and the blocker keeps that corrected value from reaching the game too.
void place(QSlider* bar, int position) {
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
}

// The button is also the connection's context object, so the handler goes when the button does. It
// runs for ticks and unticks alike; callers that want only one of them must filter.
template <typename Button>
void onTick(Button* button, std::function<void(bool)> handler) {
    QObject::connect(button, &Button::toggled, button, std::move(handler));
}

}  // namespace

// The handlers hold this object's address but are tied to the lifetime of the widgets, so this
// object must stay where it is and outlive every signal from the stage's controls. The controls
// get their first state from showChoices, not from here.
OptionControls::OptionControls(const match::Game& game, MainStage& stage, RunVerb run)
    : m_game(game), m_stage(stage), m_run(std::move(run)) {
    connectButtons();
    connectChoices();
}

void OptionControls::connectButtons() {
    const auto on = [this](Picture* button, GameVerb verb) {
        QObject::connect(button, &Picture::clicked, button,
                         [this, verb = std::move(verb)] { m_run(verb); });
    };
    on(m_stage.optionsButton, match::openOptions);
    on(m_stage.options.okButton, match::applyOptions);
    on(m_stage.more.okButton, match::applyMoreOptions);
    on(m_stage.media.okButton, match::applyMediaPanel);
    // The panel's position is read once, before the verb runs, so the test and the move below use
    // the same left edge. At exactly kOptionsPanelStop the flag passed is false.
    on(m_stage.options.moreButton, [this](match::Game& game) {
        // The more-options panel covers the options panel exactly, once that
        // has come to rest.
        const int left = m_stage.options.panel->x();
        match::openMoreOptions(game, left < layout::kOptionsPanelStop);
        // The rules may leave the panel closed, so their flag is asked after the verb. The panel
        // is only moved here; showChoices is what makes it visible.
        if (game.panels.moreOptionsShown) {
            m_stage.more.panel->move(left, m_stage.more.panel->y());
        }
    });
}

void OptionControls::connectChoices() {
    const auto whenTicked = [this](QRadioButton* button, GameVerb verb) {
        onTick(button, [this, verb = std::move(verb)](bool ticked) {
            // Ticking one radio button makes Qt untick its partner, which emits toggled(false).
            // That also happens during showChoices, where only the button being ticked is blocked,
            // so this test keeps the partner's untick from reaching the game.
            if (ticked) {
                m_run(verb);
            }
        });
    };
    // Unlike a radio button, a box reports both ways: the new state travels with the box's
    // identity to a single verb.
    const auto onBox = [this](QCheckBox* box, match::OptionBox which) {
        onTick(box, [this, which](bool ticked) {
            m_run([which, ticked](match::Game& game) { match::tickBox(game, which, ticked); });
        });
    };
    const auto onBar = [this](QSlider* bar, void (*verb)(match::Game&, int)) {
        QObject::connect(bar, &QSlider::valueChanged, bar, [this, verb](int position) {
            m_run([verb, position](match::Game& game) { verb(game, position); });
        });
    };
    OptionsPanel& options = m_stage.options;
    whenTicked(options.onePlayerRadio, [](match::Game& game) { match::choosePlayers(game, true); });
    whenTicked(options.twoPlayersRadio,
               [](match::Game& game) { match::choosePlayers(game, false); });
    const std::pair<QRadioButton*, match::GameMode> strengths[] = {
        {options.easyRadio, match::GameMode::Easy},
        {options.normalRadio, match::GameMode::Normal},
        {options.hardRadio, match::GameMode::Hard}};
    // The strength is captured by value because the array is gone by the time a button is clicked.
    for (auto [button, strength] : strengths) {
        whenTicked(button,
                   [strength](match::Game& game) { match::chooseStrength(game, strength); });
    }
    const std::pair<QRadioButton*, TableStyle> styles[] = {
        {m_stage.more.defaultStyleRadio, TableStyle::Default},
        {m_stage.more.holedStyleRadio, TableStyle::Holed},
        {m_stage.more.mysticStyleRadio, TableStyle::Mystic}};
    for (auto [button, style] : styles) {
        whenTicked(button, [style](match::Game& game) { match::chooseTableStyle(game, style); });
    }
    onBar(options.timeBar, match::timeBarMoved);
    onBar(m_stage.more.tableSizeBar, match::tableSizeBarMoved);
    using match::OptionBox;
    onBox(options.soundBox, OptionBox::Sound);
    onBox(options.musicBox, OptionBox::Music);
    // The media panel's boxes have identities of their own: they are shown from panel choices,
    // while the options panel's sound and music boxes are shown from the settings.
    onBox(m_stage.media.soundBox, OptionBox::MediaSound);
    onBox(m_stage.media.musicBox, OptionBox::MediaMusic);
    onBox(m_stage.more.variedColoursBox, OptionBox::VariedColours);
    onBox(m_stage.more.animatedWindowsBox, OptionBox::AnimatedWindows);
    onBox(m_stage.more.markedRedBox, OptionBox::MarkedRed);
    onBox(m_stage.more.cellNamesBox, OptionBox::CellNames);
}

// Copies in one direction, from the game to the widgets. Sound, music and table style are read
// from the settings, the other values from the panel choices. Every tick and bar position must go
// through tick or place, since a direct setChecked or setValue would run a verb.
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
    // The style has one value, so at most one of these calls passes true, and that call unticks
    // the style shown before.
    tick(more.defaultStyleRadio, settings.tableStyle == TableStyle::Default);
    tick(more.holedStyleRadio, settings.tableStyle == TableStyle::Holed);
    tick(more.mysticStyleRadio, settings.tableStyle == TableStyle::Mystic);
    tick(more.variedColoursBox, p.variedColoursTicked);
    tick(more.animatedWindowsBox, p.animatedWindowsTicked);
    tick(more.markedRedBox, p.markedRedTicked);
    tick(more.cellNamesBox, p.cellNamesTicked);

    tick(media.soundBox, p.mediaSoundTicked);
    tick(media.musicBox, p.mediaMusicTicked);
}

}  // namespace shell
