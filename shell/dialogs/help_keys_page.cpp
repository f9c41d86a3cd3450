// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/help_keys_page.h"

#include <QCoreApplication>
#include <QLabel>

#include "shell/dialogs/help_text.h"
#include "shell/widgets/palette.h"

namespace shell {

namespace {

// Builds the help screen's page of keys and features from two constant tables. The tables hold
// untranslated text, only marked for the translation tools; the page's constructor passes each one
// to rows(), which translates every entry and makes two labels of it, one for the keys and one for
// the words. Places are worked out from a heading's top and the row's index, so the order in a
// table is the order on the screen. The labels are made once, with the page, and their texts are
// not changed afterwards.
struct Row {
    const char* keys;  // or the control, for a feature
    const char* what;
};

// Every key, in the order a player meets them.
const Row kKeys[] = {
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Esc"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "quit; a match in play is kept for the next start")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Esc, Enter"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage",
                       "in the pause dialog: play on, or give the match up")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Enter"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "close the game-over dialog or this screen")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "R"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage",
                       "review the match just played, or the latest recorded")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "S, then C"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "the statistics per opponent; C clears them")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "H"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage",
                       "a hint: the move \"Hard\" would play, framed in blue")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Ctrl+Z, Backspace"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "take the last move back")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Ctrl+Shift+Z, Ctrl+Y"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "play a move taken back again")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Arrow keys"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "the keyboard cursor on the table")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Space, Enter"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "on the table: a click on the cursor's cell")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "through the buttons and the panels' controls")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "← →, Home, End"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage",
                       "in a review: a move back or on, the opening, the end")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "T"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "in a review, at a mistake: try the move again")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "N, Shift+N"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "in a review: the next or the previous mistake")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "F11"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "full screen, or an ordinary window")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "→, ←"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "on this screen: this page, and the first")},
};

// What the buttons and panels offer besides.
const Row kFeatures[] = {
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Options"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage",
                       "one or two players, the computer, the clock, sound")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "More"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage",
                       "table size and style, colours, marked red balls, cell names")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Abort"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage", "pause the match: give it up, or play on")},
    {QT_TRANSLATE_NOOP("shell::HelpKeysPage", "Records"),
     QT_TRANSLATE_NOOP("shell::HelpKeysPage",
                       "every match is recorded: R reviews it, S counts it")},
};

constexpr int kKeysHeadingTop = 48;
// Must stay clear of the key rows above. The 16 keys end with a row at 48 + 20 + 15 * 17 = 323; a
// 17th would stand at 340, only 7 pixels above this heading, so adding one means moving the
// features down. Their own four rows run from 367 to 418, and the help screen's buttons begin at
// 456.
constexpr int kFeaturesHeadingTop = 347;
constexpr int kRowSpacing = 17;
// The first row stands this far under its heading.
constexpr int kUnderHeading = 20;
// Where the words of a row begin, after its keys.
constexpr int kWhatLeft = 172;
// The right limit for the keys' texts, 172 - 6 = 166, which leaves a small gap before the words.
constexpr int kKeysRight = kWhatLeft - 6;

// The context has to be the same string as in the QT_TRANSLATE_NOOP marks, or the lookup finds
// nothing and the English text comes back. Qt reads the source text as UTF-8, which the arrow
// signs in the table need.
QString translated(const char* text) {
    return QCoreApplication::translate("shell::HelpKeysPage", text);
}

// The rows under a heading, the keys in the keyboard's yellow and the words
// red and green by turns, as on the first page; named name1, name2, ...
template <std::size_t N>
void rows(const char* name, const Row (&table)[N], int headingTop, QWidget* parent) {
    // N is deduced from the table, so a new row needs no count changed anywhere.
    for (std::size_t i = 0; i < N; ++i) {
        // The third key row, i = 2, stands at 48 + 20 + 17 * 2 = 102. Both labels of a row share
        // this top.
        const int top = headingTop + kUnderHeading + kRowSpacing * static_cast<int>(i);
        // Names count from 1 while the index counts from 0: the first key row gives keyKeys1 and
        // keyWhat1, the first feature featureKeys1 and featureWhat1.
        const QString number = QString::number(i + 1);
        helpTextLabel(QLatin1String(name) + QStringLiteral("Keys") + number, {kHelpTextLeft, top},
                      translated(table[i].keys), kKeyboardMarkColour, parent, helpTextFont(),
                      kKeysRight);
        // Even indexes are green, so each table starts green again, whatever colour the one before
        // ended on.
        helpTextLabel(QLatin1String(name) + QStringLiteral("What") + number, {kWhatLeft, top},
                      translated(table[i].what), i % 2 == 0 ? kGreenSideColour : kRedSideColour,
                      parent);
    }
}

}  // namespace

HelpKeysPage::HelpKeysPage(QWidget* helpScreen) : QWidget(helpScreen) {
    setObjectName(QStringLiteral("keysPage"));
    // Taken once, with no layout to follow a later resize, so the help screen must already have
    // its size. HelpScreen sets its fixed 556 x 484 before it builds its controls.
    setGeometry(helpScreen->rect());
    // The headings are kept as fields because HelpScreen recolours them from its timer; the row
    // labels are reached only through their object names.
    keysHeading = helpHeading("keysHeading", {16, kKeysHeadingTop}, tr("Keys:"), this);
    rows("key", kKeys, kKeysHeadingTop, this);
    featuresHeading =
        helpHeading("featuresHeading", {16, kFeaturesHeadingTop}, tr("Features:"), this);
    rows("feature", kFeatures, kFeaturesHeadingTop, this);
    // An explicit hide keeps the page out of sight when the help screen is shown;
    // HelpScreen::showKeysPage() swaps it with the first page.
    hide();
}

}  // namespace shell
