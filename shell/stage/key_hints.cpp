// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/key_hints.h"

#include <QFontMetrics>
#include <QLabel>

#include "shell/widgets/controls.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

// Within what both the status panel (605 to 771, 155 to 405) and the options
// panel at rest (618 to 767, 145 to 437) cover.
const QRect kPlace(620, 194, 147, 164);
// Every line keeps this clear of the box's edges.
constexpr int kInset = 2;
constexpr int kHeadingHeight = 32;
constexpr int kRowSpacing = 26;
constexpr int kKeyWidth = 56;
constexpr int kRowHeight = 19;
// The stage buttons' violet, as on their rims.
const QColor kKeyRim(164, 125, 196);
const QColor kWords(200, 200, 200);

struct Hint {
    const char* key;
    const char* what;
};

const Hint kHints[] = {
    //: A key on the start screen's list of keys, and what it does there.
    {QT_TRANSLATE_NOOP("shell::KeyHints", "R"), QT_TRANSLATE_NOOP("shell::KeyHints", "Review")},
    {QT_TRANSLATE_NOOP("shell::KeyHints", "S"), QT_TRANSLATE_NOOP("shell::KeyHints", "Statistics")},
    {QT_TRANSLATE_NOOP("shell::KeyHints", "H"), QT_TRANSLATE_NOOP("shell::KeyHints", "Hint")},
    {QT_TRANSLATE_NOOP("shell::KeyHints", "Ctrl+Z"),
     QT_TRANSLATE_NOOP("shell::KeyHints", "Take back")},
    {QT_TRANSLATE_NOOP("shell::KeyHints", "F11"),
     QT_TRANSLATE_NOOP("shell::KeyHints", "Full screen")},
};

// A key drawn as a key: its name in a violet rim.
QLabel* keyCap(const QString& key, QRect geometry, QWidget* parent) {
    QLabel* cap = makeLabel(key, geometry, Qt::white, parent);
    cap->setFont(pixelFont(QStringLiteral("Arial"), 12));
    cap->setAlignment(Qt::AlignCenter);
    cap->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid %1; border-radius: 4px; }").arg(kKeyRim.name()));
    fitLabelText(cap);
    return cap;
}

}  // namespace

KeyHints::KeyHints(QWidget* stage) : box(named(new QWidget(stage), "keyHints")) {
    box->setGeometry(kPlace);
    const int width = kPlace.width() - 2 * kInset;
    QLabel* heading =
        named(makeLabel(tr("Keys"), QRect(kInset, kInset, width, kHeadingHeight), kWords, box),
              "keyHintsHeading");
    heading->setFont(pixelFont(QStringLiteral("Haettenschweiler"), 22));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fitLabelText(heading);
    int top = kInset + kHeadingHeight;
    for (const Hint& hint : kHints) {
        keyCap(QCoreApplication::translate("shell::KeyHints", hint.key),
               QRect(kInset, top, kKeyWidth, kRowHeight), box);
        const int left = kInset + kKeyWidth + 6;
        QLabel* what = makeLabel(QCoreApplication::translate("shell::KeyHints", hint.what),
                                 QRect(left, top, kInset + width - left, kRowHeight), kWords, box);
        what->setFont(pixelFont(QStringLiteral("Arial"), 13));
        fitLabelText(what);
        top += kRowSpacing;
    }
}

}  // namespace shell
