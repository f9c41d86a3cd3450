// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/help_screen.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

#include "match/game.h"
#include "match/help_screen.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/picture.h"

namespace shell {

namespace {

constexpr int kTimerMilliseconds = 100;
constexpr int kTextPixels = 13;
constexpr int kTitlePixels = 21;
constexpr int kVeilAlpha = 120;
const QString kContactAddress = QStringLiteral("quellinor@example.org");

// The headings and the title show this only until the first timer event.
const QColor kFirstShade(140, 140, 140);

struct Line {
    const char* name;
    QPoint at;
    const char* text;
    QColor colour;
};

// The fixed lines of text, in the order they are read. Three of them keep a
// trailing space, as they always have.
const Line kLines[] = {
    {"rulesLine1",
     {24, 71},
     "Move your ball with the mouse on the table (in 2*2 environment).",
     kRedSideColour},
    {"rulesLine2",
     {24, 88},
     "If you move only in 1*1 environment then your ball is copied, if the step is bigger ",
     kGreenSideColour},
    {"rulesLine3", {24, 104}, "then your ball is moved.", kRedSideColour},
    {"rulesLine4",
     {24, 120},
     "When you move to a position next to a ball, the ball's colour change into your colour.",
     kGreenSideColour},
    {"rulesLine5",
     {24, 136},
     "If you can't move in 2*2 environment (\"Red or Green stopped\") then the another player ",
     kRedSideColour},
    {"rulesLine6",
     {24, 152},
     "step until this situation is not change or come into being the follow :",
     kGreenSideColour},
    {"rulesLine7",
     {24, 168},
     "If the table is full or \"Time Out\" (in Clock mode) the game is over and:",
     kRedSideColour},
    {"rulesLine8",
     {24, 184},
     "Then if your points are more than the another player's, YOU win!!",
     kGreenSideColour},
    {"newsLine1", {24, 234}, "- One player mode (with computer)", kRedSideColour},
    {"newsLine2", {24, 251}, "- Game with Time (in minutes)", kGreenSideColour},
    {"newsLine3", {24, 268}, "- Different table styles", kRedSideColour},
    {"newsLine4", {24, 284}, "- Attractive graphics", kGreenSideColour},
    {"newsLine5",
     {24, 300},
     "- Forbid animator windows possibility and permissible \"Balls in Random-colors\" mode",
     kRedSideColour},
    {"newsLine6", {24, 316}, "- The settings stay after quit ", kGreenSideColour},
    {"aboutLine1",
     {24, 368},
     "This is Quellinor, made by its own small team: ideas are welcome from anywhere,",
     kGreenSideColour},
    {"aboutLine2", {24, 384}, "please drop me a line:", kRedSideColour},
    {"aboutLine3", {324, 384}, "(To write: Click and exit from the game)", kRedSideColour},
    {"aboutLine4", {24, 400}, "I hope you enjoy my work.", kGreenSideColour},
    {"aboutLine5", {215, 417}, "Have a good time!!!", kRedSideColour},
    {"aboutLine6", {251, 434}, "Bye !", kGreenSideColour},
};

// A transparent label as wide as its text, in Arial unless told otherwise.
QLabel* textLabel(const char* name, QPoint at, const QString& text, const QColor& colour,
                  QWidget* parent,
                  const QFont& font = pixelFont(QStringLiteral("Arial"), kTextPixels)) {
    QLabel* label = named(makeLabel(text, QRect(at, QSize()), colour, parent), name);
    label->setFont(font);
    label->adjustSize();
    return label;
}

QLabel* heading(const char* name, QPoint at, const char* text, QWidget* parent) {
    QFont font = pixelFont(QStringLiteral("Arial"), kTextPixels);
    font.setUnderline(true);
    return textLabel(name, at, QLatin1String(text), kFirstShade, parent, font);
}

void setTextColour(QLabel* label, render::Rgb colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour.r, colour.g, colour.b));
    label->setPalette(palette);
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

HelpScreen::HelpScreen(const match::Game& game, QWidget& mainWindow, const QWidget& stage,
                       RunVerb run)
    : Overlay(mainWindow),
      openMail([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_game(game),
      m_mainWindow(mainWindow),
      m_stage(stage),
      m_run(std::move(run)) {
    // A fixed size in pixels: the layout of the text depends on it.
    setFixedSize(556, 484);
    setAccessibleName(QStringLiteral("Help"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    buildControls();

    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTimerMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &HelpScreen::onTimerStep);
}

void HelpScreen::buildControls() {
    makePicture("background", "texture_water", QRect(2, 2, 551, 479), Picture::Kind::Plain, this);
    // The water's light bands would swallow the red lines: a thin dark veil
    // keeps its look and lets every line read.
    addVeil(this, QRect(2, 2, 551, 479), kVeilAlpha);
    titleLabel =
        textLabel("titleLabel", {m_game.helpMotion.titleLeft, match::HelpMotion::kTitleTop},
                  QStringLiteral("Welcome to Quellinor !"), kFirstShade, this,
                  pixelFont(QStringLiteral("Comic Sans MS"), kTitlePixels));
    gameHeading = heading("gameHeading", {16, 48}, "About game:", this);
    newsHeading = heading("newsHeading", {16, 211}, "About this version (news):", this);
    aboutHeading = heading("aboutHeading", {16, 344}, "About Me (Brevok):", this);
    for (const Line& line : kLines) {
        textLabel(line.name, line.at, QLatin1String(line.text), line.colour, this);
    }
    makePicture("smiley", "smiley", QRect(398, 182, 21, 19), Picture::Kind::Plain, this);

    QFont underlined = pixelFont(QStringLiteral("Arial"), kTextPixels);
    underlined.setUnderline(true);
    contactLabel =
        textLabel("contactLabel", {155, 384}, kContactAddress, kRedSideColour, this, underlined);
    contactLabel->setCursor(Qt::PointingHandCursor);
    contactLabel->installEventFilter(this);

    okButton =
        makeButton("okButton", "button_ok", QStringLiteral("Ok"), QRect(232, 456, 73, 21), this);
    connect(okButton, &Picture::clicked, this, &HelpScreen::requestClose);
}

void HelpScreen::open() {
    m_run(match::openHelpScreen);
    place();
    show();
    m_timer.start();
}

void HelpScreen::onTimerStep() {
    match::HelpStep step;
    m_run([&step](match::Game& game) { step = match::helpScreenTick(game); });
    if (m_game.helpMotion.shown) {
        place();
    }
    // The colour play is worked out every step (so the game's random numbers run
    // the same), but painted only while it can be seen: hidden, the labels'
    // palettes would be set ten times a second for nothing.
    if (isVisible()) {
        setTextColour(gameHeading, step.headings[0]);
        setTextColour(newsHeading, step.headings[1]);
        setTextColour(aboutHeading, step.headings[2]);
        setTextColour(titleLabel, step.title);
    }
    titleLabel->move(m_game.helpMotion.titleLeft, match::HelpMotion::kTitleTop);
    if (step.closed) {
        // Hidden, its steps would only draw the game's random numbers, which
        // nothing shows: the timer rests until the next opening.
        m_timer.stop();
        hide();
        // Keys such as Esc go to the main window again.
        m_mainWindow.setFocus();
    }
}

void HelpScreen::requestClose() {
    m_run(match::closeHelpScreen);
}

void HelpScreen::openContactAddress() {
    openMail(QUrl(QStringLiteral("mailto:") + kContactAddress));
}

// The stage stands at the main window's corner on an 800 x 600 screen, is
// centred on a larger one and shown scaled in a view's frame on a smaller
// one; the help screen keeps its place on the stage, beside it in whatever
// holds it, and so is scaled with it there.
void HelpScreen::place() {
    besideStage();
    move(m_stage.mapTo(parentWidget(), QPoint(m_game.helpMotion.left, match::HelpMotion::kTop)));
}

bool HelpScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contactLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton &&
            contactLabel->rect().contains(release->position().toPoint())) {
            openContactAddress();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Enter closes; every other key does nothing.
void HelpScreen::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event->key())) {
        requestClose();
    }
}

}  // namespace shell
