// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace shell {

// Tells Qt, once, how a screen reader sees the game's own widgets: a picture
// button is a button with the press action, any other picture a graphic
// (left out when it has no name: decoration), an overlay a dialog, an
// announcement a notification (the board area is a table of its own, see
// board_reading.h). Names are set
// where they are made. Called by the constructors of the pictures and the
// board area, which every window and dialog of the game holds.
void installAccessibleInterfaces();

// Names a widget that shows a value by a sentence with the value in place of
// its %1, as "Green points: %1" names it "Green points: 5", leaving out
// leading zeros. Qt tells a screen reader of every name it is given, so an
// unchanged name is not given again.
void nameWithValue(QWidget* widget, const QString& sentence, const QString& value);

// What a screen reader speaks at once, wherever the focus is, as a desktop's
// notices: one short sentence at a time. It takes no room and paints nothing.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);

    // Said once the event that says it has been handled, with whatever
    // else it says.
    void say(const QString& sentence);

private:
    void showPending();

    QStringList m_pending;
};

}  // namespace shell
