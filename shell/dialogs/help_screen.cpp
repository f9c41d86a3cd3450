// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/help_screen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <iterator>
#include <utility>

#include "match/game.h"
#include "match/help_screen.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/help_keys_page.h"
#include "shell/dialogs/help_text.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/picture.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

constexpr int kTimerMilliseconds = 100;
constexpr int kTitlePixels = 21;
constexpr int kVeilAlpha = 120;
const QString kContactAddress = QStringLiteral("quellinor@example.org");

// The title swings from 105 as far right as this (see match::helpTimerStep).
constexpr int kTitleRightmost = 225;
// The space kept after a text that another follows on its row, as after
// "please drop me a line:" before the address.
constexpr int kSpace = 3;

// The rules, one text whose lines stand on these rows (a line past them on
// the next row at the last spacing), red and green by turns. Two lines keep
// a trailing space, as they always have.
//: The rules, on eight lines at most; each line is a row of the help screen,
//: which the fit check measures.
const char* const kRules = QT_TRANSLATE_NOOP(
    "shell::HelpScreen",
    "Move your ball with the mouse on the table (in 2*2 environment).\n"
    "If you move only in 1*1 environment then your ball is copied, if the step is bigger \n"
    "then your ball is moved.\n"
    "When you move to a position next to a ball, the ball's colour change into your colour.\n"
    "If you can't move in 2*2 environment (\"Red or Green stopped\") then the another player \n"
    "step until this situation is not change or come into being the follow :\n"
    "If the table is full or \"Time Out\" (in Clock mode) the game is over and:\n"
    "Then if your points are more than the another player's, YOU win!!");
const int kRuleRows[] = {71, 88, 104, 120, 136, 152, 168, 184};

// What this version brings, an item a row, red and green by turns. One keeps
// a trailing space, as it always has.
const char* const kNews[] = {
    QT_TRANSLATE_NOOP("shell::HelpScreen", "- One player mode (with computer)"),
    QT_TRANSLATE_NOOP("shell::HelpScreen", "- Game with Time (in minutes)"),
    QT_TRANSLATE_NOOP("shell::HelpScreen", "- Different table styles"),
    QT_TRANSLATE_NOOP("shell::HelpScreen", "- Attractive graphics"),
    QT_TRANSLATE_NOOP(
        "shell::HelpScreen",
        "- Forbid animator windows possibility and permissible \"Balls in Random-colors\" mode"),
    QT_TRANSLATE_NOOP("shell::HelpScreen", "- The settings stay after quit "),
};
const int kNewsRows[] = {234, 251, 268, 284, 300, 316};

// About the game's makers: a text of two lines, green and red, the contact
// address after it on its last row (at 155 at the least), and a note after
// that (at 324 at the least); then three lines, the last two centred where
// the English ones stand.
//: Two lines: the contact address follows the second on its row.
const char* const kAbout = QT_TRANSLATE_NOOP(
    "shell::HelpScreen",
    "This is Quellinor, made by its own small team: ideas are welcome from anywhere,\n"
    "please drop me a line:");
const int kAboutRows[] = {368, 384};
constexpr int kAddressLeft = 155;
constexpr int kNoteLeft = 324;
//: After the contact address, on its row.
const char* const kAddressNote =
    QT_TRANSLATE_NOOP("shell::HelpScreen", "(To write: Click and exit from the game)");
const char* const kHope = QT_TRANSLATE_NOOP("shell::HelpScreen", "I hope you enjoy my work.");
const char* const kGoodTime = QT_TRANSLATE_NOOP("shell::HelpScreen", "Have a good time!!!");
const char* const kBye = QT_TRANSLATE_NOOP("shell::HelpScreen", "Bye !");

// The smiley stands right after the rules' last line, this much higher.
constexpr int kSmileyAbove = 2;

QString translated(const char* text) {
    return QCoreApplication::translate("shell::HelpScreen", text);
}

// A line centred on the middle its English words have at englishLeft.
QLabel* centredLine(const QString& name, const char* text, int englishLeft, int top,
                    const QColor& colour, QWidget* parent) {
    const int englishWidth = QFontMetrics(helpTextFont()).size(0, QLatin1String(text)).width();
    QLabel* label = helpTextLabel(name, {englishLeft, top}, translated(text), colour, parent);
    label->move(englishLeft + (englishWidth - label->width()) / 2, top);
    return label;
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
    setAccessibleName(tr("Help"));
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
    titleLabel = helpTextLabel(QStringLiteral("titleLabel"),
                               {m_game.helpMotion.titleLeft, match::HelpMotion::kTitleTop},
                               tr("Welcome to Quellinor !"), kHelpFirstShade, this,
                               pixelFont(QStringLiteral("Comic Sans MS"), kTitlePixels));
    // The title swings: it fits between its rightmost place and the edge.
    fitLabelWidth(titleLabel, kHelpTextRight + 1 - kTitleRightmost);
    // The first page's texts stand on a page of their own, the size of the
    // screen, which the page of keys takes the place of.
    firstPage = named(new QWidget(this), "firstPage");
    firstPage->setGeometry(rect());
    QWidget* page = firstPage;
    gameHeading = helpHeading("gameHeading", {16, 48}, tr("About game:"), page);
    newsHeading = helpHeading("newsHeading", {16, 211}, tr("About this version (news):"), page);
    aboutHeading = helpHeading("aboutHeading", {16, 344},
                               //: Brevok is the name the game's maker goes by.
                               tr("About Me (Brevok):"), page);
    const QList<QLabel*> rules = helpTextLines("rulesLine", translated(kRules), kRuleRows,
                                               std::size(kRuleRows), kRedSideColour, page);
    for (std::size_t i = 0; i < std::size(kNews); ++i) {
        helpTextLabel(QStringLiteral("newsLine%1").arg(i + 1), {kHelpTextLeft, kNewsRows[i]},
                      translated(kNews[i]), i % 2 == 0 ? kRedSideColour : kGreenSideColour, page);
    }
    const QList<QLabel*> about = helpTextLines("aboutLine", translated(kAbout), kAboutRows,
                                               std::size(kAboutRows), kGreenSideColour, page);
    QLabel* addressRow = about.last();
    const auto aboutLine = [&about](qsizetype after) {
        return QStringLiteral("aboutLine%1").arg(about.size() + after);
    };
    QLabel* note = helpTextLabel(aboutLine(1), {kNoteLeft, addressRow->y()},
                                 translated(kAddressNote), kRedSideColour, page);
    helpTextLabel(aboutLine(2), {kHelpTextLeft, 400}, translated(kHope), kGreenSideColour, page);
    centredLine(aboutLine(3), kGoodTime, 215, 417, kRedSideColour, page);
    centredLine(aboutLine(4), kBye, 251, 434, kGreenSideColour, page);
    const QRect lastRule = rules.last()->geometry();
    makePicture("smiley", "smiley",
                QRect(lastRule.right() + 1, lastRule.top() - kSmileyAbove, 21, 19),
                Picture::Kind::Plain, page);

    QFont underlined = helpTextFont();
    underlined.setUnderline(true);
    contactLabel = helpTextLabel(
        QStringLiteral("contactLabel"),
        {std::max(kAddressLeft, addressRow->geometry().right() + 1 + kSpace), addressRow->y()},
        kContactAddress, kRedSideColour, page, underlined);
    contactLabel->setCursor(Qt::PointingHandCursor);
    contactLabel->installEventFilter(this);
    // The note follows the address.
    const int noteLeft = std::max(kNoteLeft, contactLabel->geometry().right() + 1 + kSpace);
    if (noteLeft != note->x()) {
        note->move(noteLeft, note->y());
        fitLabelWidth(note, kHelpTextRight + 1 - noteLeft);
    }

    keysPage = new HelpKeysPage(this);

    okButton = makeButton("okButton", "button_ok", tr("Ok"), QRect(232, 456, 73, 21), this);
    connect(okButton, &Picture::clicked, this, &HelpScreen::requestClose);
    // At the right edge, where a page turns.
    keysButton = makeButton("keysButton", "button_keys", tr("Keys"), QRect(470, 456, 73, 21), this);
    keysButton->setToolTip(tr("Every key and feature (right arrow)"));
    connect(keysButton, &Picture::clicked, this, [this] { showKeysPage(true); });
    backButton = makeButton("backButton", "button_back", tr("Back"), QRect(470, 456, 73, 21), this);
    backButton->setToolTip(tr("Back to the first page (left arrow)"));
    connect(backButton, &Picture::clicked, this, [this] { showKeysPage(false); });
    backButton->hide();
}

void HelpScreen::showKeysPage(bool keys) {
    firstPage->setVisible(!keys);
    keysButton->setVisible(!keys);
    keysPage->setVisible(keys);
    backButton->setVisible(keys);
}

void HelpScreen::open() {
    showKeysPage(false);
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
        setTextColour(keysPage->keysHeading, step.headings[0]);
        setTextColour(keysPage->featuresHeading, step.headings[1]);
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

// Enter closes, the arrows turn the page; every other key does nothing.
void HelpScreen::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event->key())) {
        requestClose();
    } else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        showKeysPage(event->key() == Qt::Key_Right);
    }
}

}  // namespace shell
