// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "shell/widgets/accessibility.h"
#include "shell/widgets/art_captions.h"
#include "shell/widgets/palette.h"

namespace shell {

QPixmap renderArt(const QString& art, QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(captionedArt(art));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

Picture::Picture(const QString& art, QRect geometry, Kind kind, QWidget* parent)
    : QWidget(parent), m_art(art), m_button(kind == Kind::Button) {
    setGeometry(geometry);
    setMouseTracking(true);
    if (m_button) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
    // A picture with words is read by them (a button's own name, given by
    // its maker, comes after); one without is decoration.
    setAccessibleName(captionWords(art));
    installAccessibleInterfaces();
}

const QPixmap& ArtCache::at(QSize size, qreal devicePixelRatio) {
    if (m_pixmap.isNull() || m_pixmap.deviceIndependentSize().toSize() != size ||
        m_pixmap.devicePixelRatio() != devicePixelRatio) {
        m_pixmap = renderArt(m_art, size, devicePixelRatio);
    }
    return m_pixmap;
}

void Picture::setNaturalSize(QSize size) {
    m_naturalSize = size;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    const QSize size = m_naturalSize.isValid() ? m_naturalSize : this->size();
    if (size.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_art.at(size, devicePixelRatioF()));
    // Only a button can have the keyboard, and the outline shows only once
    // the keyboard has moved it, as Qt's own controls do. (QWidget repaints
    // on gaining and losing the focus.)
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(kKeyboardMarkColour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::click() {
    emit clicked();
}

// A click is a left press and release over the picture, as with any button.
// Taking the press makes the release come here also when the stage is shown
// scaled through a graphics view, which passes on a release only to the
// item that took the press.
void Picture::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void Picture::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

// Space presses a button once however long it is held; every other key goes
// on to the window (Esc quits, the arrows move the keyboard cursor, Enter
// answers a dialog).
void Picture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace shell
