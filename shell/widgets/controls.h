// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>

#include "shell/widgets/picture.h"

class QGroupBox;

namespace shell {

// A panel whose artwork texture is stretched over it.
class TexturedPanel : public QFrame {
    Q_OBJECT

public:
    TexturedPanel(const QString& art, QRect geometry, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ArtCache m_art;
};

// Fonts are named as the layout names them; start-up maps the names to the
// installed families, and gives the controls without a font of their own
// (group titles, check boxes, radio buttons) a small sans serif that fits
// the panels' narrow frames.
QFont pixelFont(const QString& family, int pixelHeight);
void setUpFonts();

// Gives a control the name the layout knows it by, so that tests and tools
// find it with findChild.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The keyboard reaches every control under root by Tab only, as it reaches
// the picture buttons and the table: a click with the mouse gives none of
// them the keyboard (Qt's check boxes, radio buttons and track bars take it on
// a click by default), so the game's keys act whatever the mouse last
// touched, and no control shows a focus frame to a player of the mouse.
void keyboardByTabOnly(QWidget& root);

// A named picture of the artwork of the same or another name.
Picture* makePicture(const char* name, const char* art, QRect geometry, Picture::Kind kind,
                     QWidget* parent);

// A named picture button, which a screen reader knows by its caption.
Picture* makeButton(const char* name, const char* art, const QString& caption, QRect geometry,
                    QWidget* parent);

// A label with the given text colour, at a place and size.
QLabel* makeLabel(const QString& text, QRect geometry, const QColor& colour, QWidget* parent);

// A group frame with a white title on black.
QGroupBox* makeGroup(const QString& title, QRect geometry, QWidget* parent);

}  // namespace shell
