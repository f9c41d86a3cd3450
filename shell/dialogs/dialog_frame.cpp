// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/dialog_frame.h"

#include <QLabel>

#include "shell/dialogs/overlay.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/picture.h"
#include "shell/widgets/text_fit.h"

namespace shell {

// Gives the dialogs their shared look and puts them on screen. dressDialog fixes the size, then
// lays a title strip with its caption and a background texture over the dialog's blue. Each box is
// filled by Qt itself, from the palette's Window colour with autoFillBackground on, and belongs to
// its parent. showCentred comes last, once the dialog has its final size.
void dressDialog(QWidget* dialog, const DialogLook& look) {
    dialog->setFixedSize(look.size);
    dialog->setAccessibleName(look.caption);
    dialog->setAutoFillBackground(true);
    QPalette blue = dialog->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    dialog->setPalette(blue);

    auto* strip = new QWidget(dialog);
    strip->setGeometry(look.strip);
    strip->setAutoFillBackground(true);
    QPalette black = strip->palette();
    black.setColor(QPalette::Window, Qt::black);
    strip->setPalette(black);
    QLabel* caption = makeLabel(
        look.caption, QRect(look.captionAt, QSize(look.strip.width() - look.captionAt.x(), 24)),
        QColor(0, 255, 255), strip);
    caption->setFont(pixelFont(QStringLiteral("Century Gothic"), look.captionPixels));
    fitLabelText(caption);

    auto* texture = new Picture(look.texture, look.textureArea, Picture::Kind::Plain, dialog);
    // The texture is made after the strip, so Qt would stack it on top; lowering it puts it
    // beneath its siblings.
    texture->lower();
}

QWidget* addFilledBox(QWidget* parent, QRect area, const QColor& colour) {
    auto* box = new QWidget(parent);
    box->setGeometry(area);
    box->setAutoFillBackground(true);
    QPalette fill = box->palette();
    fill.setColor(QPalette::Window, colour);
    box->setPalette(fill);
    return box;
}

void addVeil(QWidget* parent, QRect area, int alpha) {
    addFilledBox(parent, area, QColor(0, 0, 0, alpha));
}

void showCentred(QWidget* dialog) {
    // Done before parentWidget() is read below, so the centring uses whichever parent the overlay
    // has after this call.
    if (auto* overlay = qobject_cast<Overlay*>(dialog)) {
        overlay->besideStage();
    }
    // For a 338 x 172 dialog in an 800 x 600 parent: (399, 299) - (168, 85) puts its corner at
    // (231, 214).
    dialog->move(dialog->parentWidget()->rect().center() - dialog->rect().center());
    dialog->show();
}

}  // namespace shell
