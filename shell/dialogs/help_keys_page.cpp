// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/help_keys_page.h"

#include <QCoreApplication>
#include <QLabel>

#include "shell/dialogs/help_text.h"
#include "shell/widgets/palette.h"

namespace shell {

namespace {

struct Row {
    const char* keys;  // or the control, for a feature
    const char* what;
};

#define KEYS(text) QT_TRANSLATE_NOOP("shell::HelpKeysPage", text)

// Every key, in the order a player meets them.
const Row kKeys[] = {
    {KEYS("Esc"), KEYS("quit; a match in play is kept for the next start")},
    {KEYS("Esc, Enter"), KEYS("in the pause dialog: play on, or give the match up")},
    {KEYS("Enter"), KEYS("close the game-over dialog or this screen")},
    {KEYS("R"), KEYS("review the match just played, or the latest recorded")},
    {KEYS("S, then C"), KEYS("the statistics per opponent; C clears them")},
    {KEYS("H"), KEYS("a hint: the move \"Hard\" would play, framed in blue")},
    {KEYS("Ctrl+Z, Backspace"), KEYS("take the last move back")},
    {KEYS("Ctrl+Shift+Z, Ctrl+Y"), KEYS("play a move taken back again")},
    {KEYS("Arrow keys"), KEYS("the keyboard cursor on the table")},
    {KEYS("Space, Enter"), KEYS("on the table: a click on the cursor's cell")},
    {KEYS("Tab, Shift+Tab"), KEYS("through the buttons and the panels' controls")},
    {KEYS("← →, Home, End"), KEYS("in a review: a move back or on, the opening, the end")},
    {KEYS("T"), KEYS("in a review, at a mistake: try the move again")},
    {KEYS("F11"), KEYS("full screen, or an ordinary window")},
    {KEYS("→, ←"), KEYS("on this screen: this page, and the first")},
};

// What the buttons and panels offer besides.
const Row kFeatures[] = {
    {KEYS("Options"), KEYS("one or two players, the computer, the clock, sound")},
    {KEYS("More"), KEYS("table size and style, colours, marked red balls")},
    {KEYS("Abort"), KEYS("pause the match: give it up, or play on")},
    {KEYS("Records"), KEYS("every match is recorded: R reviews it, S counts it")},
};

#undef KEYS

constexpr int kKeysHeadingTop = 48;
constexpr int kFeaturesHeadingTop = 330;
constexpr int kRowSpacing = 17;
// The first row stands this far under its heading.
constexpr int kUnderHeading = 20;
// Where the words of a row begin, after its keys.
constexpr int kWhatLeft = 172;
constexpr int kKeysRight = kWhatLeft - 6;

QString translated(const char* text) {
    return QCoreApplication::translate("shell::HelpKeysPage", text);
}

// The rows under a heading, the keys in the keyboard's yellow and the words
// red and green by turns, as on the first page; named name1, name2, ...
template <std::size_t N>
void rows(const char* name, const Row (&table)[N], int headingTop, QWidget* parent) {
    for (std::size_t i = 0; i < N; ++i) {
        const int top = headingTop + kUnderHeading + kRowSpacing * static_cast<int>(i);
        const QString number = QString::number(i + 1);
        helpTextLabel(QLatin1String(name) + QStringLiteral("Keys") + number, {kHelpTextLeft, top},
                      translated(table[i].keys), kKeyboardMarkColour, parent, helpTextFont(),
                      kKeysRight);
        helpTextLabel(QLatin1String(name) + QStringLiteral("What") + number, {kWhatLeft, top},
                      translated(table[i].what), i % 2 == 0 ? kGreenSideColour : kRedSideColour,
                      parent);
    }
}

}  // namespace

HelpKeysPage::HelpKeysPage(QWidget* helpScreen) : QWidget(helpScreen) {
    setObjectName(QStringLiteral("keysPage"));
    setGeometry(helpScreen->rect());
    keysHeading = helpHeading("keysHeading", {16, kKeysHeadingTop}, tr("Keys:"), this);
    rows("key", kKeys, kKeysHeadingTop, this);
    featuresHeading =
        helpHeading("featuresHeading", {16, kFeaturesHeadingTop}, tr("Features:"), this);
    rows("feature", kFeatures, kFeaturesHeadingTop, this);
    hide();
}

}  // namespace shell
