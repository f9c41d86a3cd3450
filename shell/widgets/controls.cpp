// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/controls.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QPainter>

namespace shell {

// Keeps the art by name only; the pixmap is asked for at each paint, when the size and the
// screen's pixel ratio are known.
TexturedPanel::TexturedPanel(const QString& art, QRect geometry, QWidget* parent)
    : QFrame(parent), m_art(art) {
    setGeometry(geometry);
}

void TexturedPanel::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before QFrame opens its own: Qt allows one active
        // painter on a widget at a time.
        QPainter painter(this);
        // Black shows wherever the art is transparent or gives no pixmap.
        painter.fillRect(rect(), Qt::black);
        painter.drawPixmap(rect(), m_art.at(size(), devicePixelRatioF()));
    }
    // Comes last so that the frame's border lies on top of the texture.
    QFrame::paintEvent(event);
}

QFont pixelFont(const QString& family, int pixelHeight) {
    QFont font(family);
    // A size in pixels, not points, keeps text in step with the fixed layout whatever the screen's
    // DPI.
    font.setPixelSize(pixelHeight);
    return font;
}

// Qt turns to a substitute only where the family named first is not installed, so callers go on
// asking for the original names.
void setUpFonts() {
    QFont::insertSubstitution(QStringLiteral("Haettenschweiler"), QStringLiteral("Bebas Neue"));
    QFont::insertSubstitution(QStringLiteral("Book Antiqua"), QStringLiteral("P052"));
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
}

// Goes through all descendants of root but not root itself, and widgets added later keep their own
// policy.
void keyboardByTabOnly(QWidget& root) {
    for (QWidget* control : root.findChildren<QWidget*>()) {
        const Qt::FocusPolicy policy = control->focusPolicy();
        if ((policy & Qt::ClickFocus) != 0) {
            // Drops focus by click, and by wheel with it: StrongFocus becomes TabFocus, while
            // plain ClickFocus becomes NoFocus.
            control->setFocusPolicy((policy & Qt::TabFocus) != 0 ? Qt::TabFocus : Qt::NoFocus);
        }
    }
}

Picture* makePicture(const char* name, const char* art, QRect geometry, Picture::Kind kind,
                     QWidget* parent) {
    return named(new Picture(QLatin1String(art), geometry, kind, parent), name);
}

Picture* makeButton(const char* name, const char* art, const QString& caption, QRect geometry,
                    QWidget* parent) {
    Picture* button = makePicture(name, art, geometry, Picture::Kind::Button, parent);
    // The caption is not drawn; it serves only as the name a screen reader speaks.
    button->setAccessibleName(caption);
    return button;
}

QLabel* makeLabel(const QString& text, QRect geometry, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    // Changes a copy of the palette and hands it back, so the label's other colours stay as they
    // were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QGroupBox* makeGroup(const QString& title, QRect geometry, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setGeometry(geometry);
    // The QGroupBox selector keeps these rules off the controls inside. The top margin leaves room
    // for the title to sit across the border.
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { color: white; background: black; border: 1px solid #606060;"
        " margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    return group;
}

}  // namespace shell
