// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

namespace shell {

// The common look of the two dialogs: a box filled with blue, a black title strip with an aqua
// caption, and a background texture stretched below it.
struct DialogLook {
    QSize size;
    QRect strip;
    QString caption;
    QPoint captionAt;
    int captionPixels;
    QString texture;
    QRect textureArea;
};

void dressDialog(QWidget* dialog, const DialogLook& look);

// A box of one colour over part of a dialog.
QWidget* addFilledBox(QWidget* parent, QRect area, const QColor& colour);

// A thin dark veil over part of a texture, so that coloured text reads on it
// and the texture still shows.
void addVeil(QWidget* parent, QRect area, int alpha);

// Shows the dialog centred in the window it belongs to; an overlay, centred
// in what holds the stage, so on the stage where it shows scaled (Overlay).
void showCentred(QWidget* dialog);

}  // namespace shell
