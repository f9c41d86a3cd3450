#include "shell/option_controls.h"

#include <QSignalBlocker>
#include <utility>

#include "match/game.h"
#include "match/options.h"
#include "shell/main_stage.h"

namespace shell {

namespace {

using match::TableStyle;

constexpr int kOptionsPanelArrivedBelow = 622;

// Ticks a radio button or box from the game. A radio button of an exclusive
// group cannot be unticked; its partner's tick does that.
template <typename Button>
void tick(Button* button, bool ticked) {
    const QSignalBlocker quiet(button);
    if (ticked || !button->autoExclusive()) {
        button->setChecked(ticked);
    }
}

void place(QSlider* bar, int position) {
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

void OptionControls::run(const std::function<void(match::Game&)>& verb) {
    verb(m_game);
    m_changed();
}

void OptionControls::connectButtons() {
    const auto on = [this](Picture* button, std::function<void(match::Game&)> verb) {
        QObject::connect(button, &Picture::clicked, button,
                         [this, verb = std::move(verb)] { run(verb); });
    };
    on(m_stage.Ioptions, match::IoptionsClick);
    on(m_stage.options.IOk, match::IOkClick);
    on(m_stage.more.Image9, match::Image9Click);
    on(m_stage.media.Image7, match::Image7Click);
    on(m_stage.options.Imore, [this](match::Game& game) {
        // The more-options panel covers the options panel exactly, once that
        // has come to rest.
        const int left = m_stage.options.panel->x();
        match::ImoreClick(game, left < kOptionsPanelArrivedBelow);
        if (game.panels.moreOptionsShown) {
            m_stage.more.panel->move(left, m_stage.more.panel->y());
        }
    });
}

void OptionControls::connectChoices() {
    match::Game& game = m_game;
    match::PanelChoices& p = game.panels;
    const auto whenTicked = [this](QRadioButton* button, std::function<void()> handler) {
        onTick(button, [this, handler = std::move(handler)](bool ticked) {
            if (ticked) {
                handler();
                m_changed();
            }
        });
    };
    OptionsPanel& options = m_stage.options;
    whenTicked(options.r2, [&game] { match::choosePlayers(game, true); });
    whenTicked(options.r3, [&game] { match::choosePlayers(game, false); });
    whenTicked(options.r4, [&p] { p.strength = match::GameMode::Easy; });
    whenTicked(options.r5, [&p] { p.strength = match::GameMode::Normal; });
    whenTicked(options.r6, [&p] { p.strength = match::GameMode::Hard; });
    const std::pair<QRadioButton*, TableStyle> styles[] = {
        {m_stage.more.rdefault, TableStyle::Default},
        {m_stage.more.rHoled, TableStyle::Holed},
        {m_stage.more.rMystic, TableStyle::Mystic}};
    for (auto [button, style] : styles) {
        whenTicked(button, [&game, style] { game.settings.tableStyle = style; });
    }
    QObject::connect(options.Ttime, &QSlider::valueChanged, options.Ttime,
                     [&game](int position) { match::TtimeChange(game, position); });
    QObject::connect(m_stage.more.Cmode, &QSlider::valueChanged, m_stage.more.Cmode,
                     [&game](int position) { match::cmodeChange(game, position); });
    onTick(options.sound, [&game](bool ticked) { game.settings.sound = ticked; });
    onTick(options.music, [&game](bool ticked) { game.settings.music = ticked; });
    onTick(m_stage.media.sound1, [&p](bool ticked) { p.sound1 = ticked; });
    onTick(m_stage.media.music1, [&p](bool ticked) { p.music1 = ticked; });
    onTick(m_stage.more.Crandom, [&p](bool ticked) { p.randomTicked = ticked; });
    onTick(m_stage.more.Canimated, [&p](bool ticked) { p.animatedTicked = ticked; });
}

void OptionControls::showChoices() {
    const match::Settings& settings = m_game.settings;
    const match::PanelChoices& p = m_game.panels;
    OptionsPanel& options = m_stage.options;
    MoreOptionsPanel& more = m_stage.more;
    MediaPanel& media = m_stage.media;

    tick(options.sound, settings.sound);
    tick(options.music, settings.music);
    // A tick from the settings file stays visible on a greyed box.
    for (QCheckBox* box : {options.sound, options.music, media.sound1, media.music1}) {
        box->setEnabled(!m_game.mediaMissing);
    }
    tick(options.r2, p.onePlayerTicked);
    tick(options.r3, p.twoPlayersTicked);
    tick(options.r4, p.strength == match::GameMode::Easy);
    tick(options.r5, p.strength == match::GameMode::Normal);
    tick(options.r6, p.strength == match::GameMode::Hard);
    options.Panel2->setVisible(p.strengthShown);
    place(options.Ttime, p.timePosition);

    more.panel->setVisible(p.moreOptionsShown);
    more.Tablesize->setVisible(p.sizeGroupShown);
    place(more.Cmode, p.sizePosition);
    tick(more.rdefault, settings.tableStyle == TableStyle::Default);
    tick(more.rHoled, settings.tableStyle == TableStyle::Holed);
    tick(more.rMystic, settings.tableStyle == TableStyle::Mystic);
    tick(more.Crandom, p.randomTicked);
    tick(more.Canimated, p.animatedTicked);

    tick(media.sound1, p.sound1);
    tick(media.music1, p.music1);
}

}  // namespace shell
