// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace shell {

// Tells Qt, once, how a screen reader sees the game's own widgets: a picture
// button is a button with the press action, any other picture a graphic, the
// board area the table's canvas, an overlay a dialog. Their names are set
// where they are made. Called by the constructors of the pictures and the
// board area, which every window and dialog of the game holds.
void installAccessibleInterfaces();

// Names a widget that shows a value by a sentence with the value in place of
// its %1, as "Green points: %1" names it "Green points: 5", leaving out
// leading zeros. Qt tells a screen reader of every name it is given, so an
// unchanged name is not given again.
void nameWithValue(QWidget* widget, const QString& sentence, const QString& value);

}  // namespace shell
