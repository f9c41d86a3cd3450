/*
 * Runs the main window of the game: a fixed stage of pictures and panels on a black background,
 * around a match held in m_game. Construction builds the widgets first, then loads the stored
 * settings into them and into the match, then makes the dialogs and starts the timer. From then on
 * each tick slides the panels, advances the match by one frame and shows its state. Quitting
 * stores the settings, then closes the window at once or sets a flag that lets the ticks shrink it
 * away.
 */
#include "shell/FAAlias.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include "match/frame_tick.h"
#include "shell/board_area.h"
#include "shell/data_folder.h"
#include "shell/full.h"
#include "shell/kilep.h"
#include "shell/media_players.h"
#include "shell/option_panels.h"
#include "shell/panel_slides.h"
#include "shell/picture.h"
#include "shell/status_panel.h"

namespace shell {

namespace {

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;
// About 23 ticks a second. The slides, the match frames and the closing shrink all step once a
// tick, so this sets the speed of each.
constexpr int kTickMilliseconds = 44;
constexpr int kEsc = 27;

// The file of each sound effect number; numbers outside 1 ... 6 play nothing.
QString effectFile(int effect) {
    static const char* const kFiles[] = {"1.wav", "11.wav", "2.wav", "3.wav", "4.wav", "111.wav"};
    // The empty name returned here is what Hang takes as nothing to play.
    if (effect < 1 || effect > 6) {
        return {};
    }
    return QStringLiteral("Data/") + QLatin1String(kFiles[effect - 1]);
}

}  // namespace

FAAlias::FAAlias(const QString& appDir, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_appDir(appDir),
      m_game(*this, *this, match::clockSeeds()) {
    setWindowTitle(QStringLiteral("Antialiasing Pictures"));
    setWindowIcon(QIcon(renderArt(QStringLiteral("icon"), QSize(256, 256), 1.0)));
    // Without this Qt would not paint the Window colour of the palette, and the area around the
    // stage would not be filled with black.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Moves are wanted with no button held, for the hover effect of the main buttons.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // Must precede FormCreate, which sets check boxes, ticks radio buttons and resizes Box.
    buildStage();
    FormCreate();

    // The dialogs are made only after FormCreate has run, so nothing that it sets off may use
    // them.
    frmfull = std::make_unique<GameOverDialog>();
    Frmkilep = std::make_unique<PauseDialog>();
    connect(Frmkilep.get(), &PauseDialog::activated, this, &FAAlias::pauseActivated);
    connect(Frmkilep.get(), &PauseDialog::resumeChosen, this, &FAAlias::resumeMatch);
    connect(Frmkilep.get(), &PauseDialog::abandonChosen, this, &FAAlias::AbortMatch);
    connect(frmfull.get(), &GameOverDialog::activated, this, &FAAlias::gameOverActivated);
    connect(frmfull.get(), &GameOverDialog::closeChosen, this, &FAAlias::CloseGameOver);

    // Qt's default coarse timer may be off by about 5 percent of the interval, which would make
    // the animation uneven.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(kTickMilliseconds);
    connect(&Timer1, &QTimer::timeout, this, &FAAlias::Timer1Timer);
    // Started last, so that the first tick finds every widget, dialog and setting in place.
    Timer1.start();
}

// Deleting through a unique_ptr needs the complete type; the headers of the panels and dialogs are
// included here.
FAAlias::~FAAlias() = default;

void FAAlias::buildStage() {
    // The controls below are placed in stage coordinates, so moving the stage moves the whole
    // layout. Qt deletes those made with plain new along with their parent.
    m_stage = new QWidget(this);
    m_stage->setGeometry(0, 0, kStageWidth, kStageHeight);
    // Tracking is not inherited from the window. Without it, movement over the stage with no
    // button held would bring no event, and hovered buttons would not go back.
    m_stage->setMouseTracking(true);

    Box = new BoardArea(m_game.canvas, m_stage);
    Box->setGeometry(8, 2, render::Canvas::kWidth, render::Canvas::kHeight);

    using Kind = Picture::Kind;
    Image1 = new Picture(QStringLiteral("quit"), QRect(776, 0, 19, 17), Kind::Button, m_stage);
    istart = new Picture(QStringLiteral("start"), QRect(645, 40, 85, 43), Kind::Button, m_stage);
    IAbort = new Picture(QStringLiteral("abort"), QRect(645, 24, 85, 43), Kind::Button, m_stage);
    IAbort->hide();
    Ioptions =
        new Picture(QStringLiteral("options"), QRect(645, 88, 85, 43), Kind::Button, m_stage);
    IHelp = new Picture(QStringLiteral("help"), QRect(645, 450, 84, 43), Kind::Button, m_stage);
    Image3 = new Picture(QStringLiteral("logo"), QRect(607, 520, 185, 73), Kind::Plain, m_stage);

    // The captions are drawn unscaled from their top-left corner and cut at
    // the control's right edge; the first table drawing places them.
    IDefault =
        new Picture(QStringLiteral("caption_default"), QRect(0, 0, 97, 35), Kind::Plain, m_stage);
    IDefault->setNaturalSize(QSize(78, 24));
    IHoled =
        new Picture(QStringLiteral("caption_holed"), QRect(0, 0, 73, 29), Kind::Plain, m_stage);
    IHoled->setNaturalSize(QSize(68, 24));
    IMystic =
        new Picture(QStringLiteral("caption_mystic"), QRect(0, 0, 73, 24), Kind::Plain, m_stage);
    // The drawing is 78 wide and the control 73, so the last 5 pixels on the right are cut off.
    IMystic->setNaturalSize(QSize(78, 24));
    for (Picture* caption : {IDefault, IHoled, IMystic}) {
        caption->hide();
    }

    m_status = std::make_unique<StatusPanel>(m_stage);
    m_options = std::make_unique<OptionsPanel>(m_stage);
    m_more = std::make_unique<MoreOptionsPanel>(m_stage);
    m_media = std::make_unique<MediaPanel>(m_stage);

    mp = new MediaPlayer(resolvePath(m_appDir, QStringLiteral("Data/music.mp3")), this);
    mp2 = new MediaPlayer(resolvePath(m_appDir, QStringLiteral("Data/options.mp3")), this);
    // Starts without a file; Hang opens the one it needs for each effect.
    mpsound = new MediaPlayer({}, this);

    connect(Image1, &Picture::clicked, this, &FAAlias::QuitGame);
    connect(istart, &Picture::clicked, this, &FAAlias::istartClick);
    connect(IAbort, &Picture::clicked, this, &FAAlias::IAbortClick);
    Box->onMouseDown = [this](int x, int y) { boardClicked(x, y); };
    connectHover();

    // The style radio buttons hold the table style; the rules read it from
    // the settings, which follow every tick of a button.
    const std::pair<QRadioButton*, match::TableStyle> styles[] = {
        {m_more->rdefault, match::TableStyle::Default},
        {m_more->rHoled, match::TableStyle::Holed},
        {m_more->rMystic, match::TableStyle::Mystic}};
    for (auto [button, style] : styles) {
        // A change of style fires twice, once for the button that goes off and once for the one
        // that goes on. Only the latter writes, so their order does not matter.
        connect(button, &QRadioButton::toggled, this, [this, style](bool ticked) {
            if (ticked) {
                m_game.settings.tableStyle = style;
            }
        });
    }
}

void FAAlias::FormCreate() {
    match::MatchState& s = m_game.state;
    s.redStartsNext = false;
    s.matchRunning = false;
    m_closing = false;
    m_game.random.reseed();

    m_mediaMissing = !mediaComplete(m_appDir);
    if (m_mediaMissing) {
        for (QCheckBox* box :
             {m_options->sound, m_options->music, m_media->sound1, m_media->music1}) {
            // A disabled box counts as off in Hang and QuitGame even when ticked. applySettings
            // still sets its tick, so the stored choice survives a run without media and is
            // written back on quitting.
            box->setEnabled(false);
        }
    }
    // Has to come before fitBox and the first drawing, so that both work on the stored table size
    // and style rather than the defaults.
    applySettings(readSettingsFile(m_appDir));
    fitBox();
    m_game.settings.tableDirty = true;
    match::Alap(m_game);
}

void FAAlias::applySettings(const StoredSettings& stored) {
    match::Settings& settings = m_game.settings;
    settings.gameMode = static_cast<std::uint8_t>(stored.gameMode);
    settings.tableSize = static_cast<std::uint8_t>(stored.tableSize);
    settings.timeSetting = static_cast<std::uint8_t>(stored.timeSetting);
    settings.randomColours = stored.randomColours;
    settings.animatedWindows = stored.animatedWindows;
    m_options->sound->setChecked(stored.sound);
    m_options->music->setChecked(stored.music);
    m_more->Crandom->setChecked(stored.randomColours);
    m_more->Canimated->setChecked(stored.animatedWindows);
    // Set directly as well as through the buttons: toggled fires only on a change, so ticking a
    // button that is already on would not write the style.
    settings.tableStyle = stored.tableStyle;
    switch (stored.tableStyle) {
        case match::TableStyle::Default:
            m_more->rdefault->setChecked(true);
            break;
        case match::TableStyle::Holed:
            m_more->rHoled->setChecked(true);
            break;
        case match::TableStyle::Mystic:
            m_more->rMystic->setChecked(true);
            break;
        // No button stands for None, so the ticks stay as they are and the setting keeps None.
        case match::TableStyle::None:
            break;
    }
}

StoredSettings FAAlias::currentSettings() const {
    StoredSettings stored;
    stored.gameMode = m_game.settings.gameMode;
    stored.tableSize = m_game.settings.tableSize;
    stored.timeSetting = m_game.settings.timeSetting;
    stored.sound = m_options->sound->isChecked();
    stored.music = m_options->music->isChecked();
    stored.randomColours = m_more->Crandom->isChecked();
    stored.animatedWindows = m_more->Canimated->isChecked();
    // The style is read from the buttons, not from the settings; with none of the three ticked it
    // is stored as None.
    stored.tableStyle = m_more->rMystic->isChecked()    ? match::TableStyle::Mystic
                        : m_more->rHoled->isChecked()   ? match::TableStyle::Holed
                        : m_more->rdefault->isChecked() ? match::TableStyle::Default
                                                        : match::TableStyle::None;
    return stored;
}

void FAAlias::fitBox() {
    // Leaves the size in boxWidth and boxHeight, so it must run before Box takes them over.
    match::fitBoardArea(m_game);
    Box->resize(m_game.boxWidth, m_game.boxHeight);
}

void FAAlias::showFullScreenLayout() {
    // Without a window manager showMaximized() keeps the laid-out size, so the
    // window takes the screen's geometry itself first. The stage stays where
    // it is put here, also while the window shrinks away on quitting.
    const QRect screenArea = screen()->geometry();
    setGeometry(screenArea);
    // On a 1920 x 1080 screen the stage goes to (560, 240). On a screen smaller than the stage the
    // offsets turn negative and both edges are cut equally.
    m_stage->move((screenArea.width() - kStageWidth) / 2, (screenArea.height() - kStageHeight) / 2);
    showMaximized();
    activateWindow();
    setFocus();
}

void FAAlias::presentBoard() {
    Box->present();
}

Picture* FAAlias::styleCaption(match::TableStyle style) const {
    switch (style) {
        case match::TableStyle::Holed:
            return IHoled;
        case match::TableStyle::Mystic:
            return IMystic;
        case match::TableStyle::Default:
            return IDefault;
        case match::TableStyle::None:
            break;
    }
    // None has no caption; placeStyleCaption then does nothing.
    return nullptr;
}

void FAAlias::placeStyleCaption(match::TableStyle style, match::LabelPlace place, bool shown) {
    if (Picture* caption = styleCaption(style)) {
        caption->move(place.left, place.top);
        caption->setVisible(shown);
    }
}

void FAAlias::showPoints(const std::string& green, const std::string& red) {
    m_status->pont1->setText(QString::fromStdString(green));
    m_status->pont2->setText(QString::fromStdString(red));
}

// Any colour other than green addresses the red notice.
void FAAlias::showStopNotice(match::Cell colour, bool shown) {
    (colour == match::Cell::Green ? m_status->inegreen : m_status->inered)->setVisible(shown);
}

void FAAlias::Hang(int effect) {
    const QString name = effectFile(effect);
    if (name.isEmpty() || m_mediaMissing || !m_options->sound->isEnabled() ||
        !m_options->sound->isChecked()) {
        return;
    }
    const QString path = resolvePath(m_appDir, name);
    // A missing file is passed over in silence. All effects share the one player mpsound.
    if (QFileInfo::exists(path)) {
        mpsound->open(path);
        mpsound->play();
    }
}

void FAAlias::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever other window is open.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void FAAlias::keyPressEvent(QKeyEvent* event) {
    // Keys typed into a check box, radio button or track bar stay there.
    QWidget* focused = focusWidget();
    // With nothing focused both casts give null and the key is handled here.
    if (qobject_cast<QAbstractButton*>(focused) || qobject_cast<QSlider*>(focused)) {
        return;
    }
    // Keys such as the arrows carry no text, so the empty test must come before at(0).
    if (!event->text().isEmpty() && event->text().at(0).unicode() == kEsc) {
        QuitGame();
    }
}

void FAAlias::mouseMoveEvent(QMouseEvent* event) {
    // Only the background counts: movement over any control belongs to it.
    QWidget* under = childAt(event->position().toPoint());
    // childAt gives null for the window's own area outside the stage, which is background as well.
    if (under == nullptr || under == m_stage) {
        FormMouseMove();
    }
}

// The main buttons move a few pixels when the mouse comes over them, and back
// when it moves on over the background. The left-edge tests keep a button
// that is sliding, or already moved, where it is.
void FAAlias::connectHover() {
    connect(istart, &Picture::mouseMoved, this, [this] {
        // At rest the left edge is 645, which passes the test. After the move it is 648, so
        // further movement over the button changes nothing.
        if (istart->isEnabled() && istart->x() < 646) {
            istart->move(648, 42);
        }
    });
    connect(IAbort, &Picture::mouseMoved, this, [this] {
        if (IAbort->isEnabled() && IAbort->x() < 646) {
            IAbort->move(648, 42);
        }
    });
    connect(Ioptions, &Picture::mouseMoved, this, [this] {
        if (Ioptions->isEnabled() && Ioptions->x() < 649) {
            Ioptions->move(647, 90);
        }
    });
    // The help button is not among the sliding controls, so it needs no test of its place.
    connect(IHelp, &Picture::mouseMoved, this, [this] { IHelp->move(647, 452); });
}

void FAAlias::FormMouseMove() {
    // The limit of 649 takes in both the resting edge 645 and the hovered 648, but leaves alone a
    // button that has slid further right.
    if (istart->isEnabled() && istart->x() < 649) {
        istart->move(645, 40);
    }
    if (Ioptions->isEnabled() && Ioptions->x() < 649) {
        Ioptions->move(645, 88);
    }
    if (IAbort->isEnabled() && IAbort->x() < 649) {
        IAbort->move(645, 40);
    }
    IHelp->move(645, 450);
}

void FAAlias::QuitGame() {
    if (m_options->music->isEnabled() && m_options->music->isChecked()) {
        mp->stop();
    }
    for (MediaPlayer* player : {mp, mp2, mpsound}) {
        // All three players let go of their files before either way of closing begins.
        player->release();
    }
    // Written before close(), since closing the window ends the program.
    writeSettingsFile(m_appDir, currentSettings());
    if (!m_game.settings.animatedWindows) {
        close();
        return;
    }
    // Nothing closes yet: from the next tick on Timer1Timer calls ShrinkWindow, which closes the
    // window at the end. This way out therefore needs the timer running.
    m_closing = true;
}

SlidePositions FAAlias::slidePositions() const {
    // The values are matched to the fields by position, so their order must follow that of
    // SlidePositions. IAbort gives its top edge, the others their left.
    return {m_status->pallapot->x(), m_media->panel->x(), IAbort->y(), istart->x(),
            m_options->panel->x()};
}

// Writes back only the coordinate that slides and keeps the other. The left edge of istart is also
// changed by hovering, so a slide goes on from wherever the hover left it.
void FAAlias::placeSlides(const SlidePositions& p) {
    m_status->pallapot->move(p.pallapotLeft, m_status->pallapot->y());
    m_media->panel->move(p.pmediaLeft, m_media->panel->y());
    IAbort->move(IAbort->x(), p.iabortTop);
    istart->move(p.istartLeft, istart->y());
    m_options->panel->move(p.panel1Left, m_options->panel->y());
}

void FAAlias::Timer1Timer() {
    // The widgets themselves hold the state of the slides: positions are read afresh each tick,
    // stepped by SlidePanels and put back.
    SlidePositions positions = slidePositions();
    SlidePanels(positions, {m_game.state.matchRunning, m_media->panel->isEnabled(),
                            m_options->panel->isEnabled(), m_game.settings.animatedWindows});
    placeSlides(positions);
    match::frameTick(m_game);
    showMatchState();
    // Comes last because it may close the window, which ends the program.
    if (m_closing) {
        ShrinkWindow();
    }
}

void FAAlias::ShrinkWindow() {
    // A maximised window would not take a smaller size from a window manager.
    if (windowState() & Qt::WindowMaximized) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    // Takes 25 by 20 pixels off the current size each tick. From a height of 1080 the 53rd tick
    // reaches 20, below the limit of 25, and closes the window after about 2.3 seconds.
    const QSize smaller(width() - 25, height() - 20);
    resize(smaller);
    if (smaller.height() < 25) {
        close();
    }
}

}  // namespace shell
