// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <vector>

#include "shell/widgets/accessibility.h"
#include "shell/widgets/art_captions.h"
#include "shell/widgets/palette.h"

namespace shell {

QImage renderArtImage(const QString& art, QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(captionedArt(art));
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap renderArt(const QString& art, QSize size, qreal devicePixelRatio) {
    return QPixmap::fromImage(renderArtImage(art, size, devicePixelRatio));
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
    const auto fits = [size, devicePixelRatio](const auto& picture) {
        return !picture.isNull() && picture.deviceIndependentSize().toSize() == size &&
               picture.devicePixelRatio() == devicePixelRatio;
    };
    if (fits(m_pixmap)) {
        return m_pixmap;
    }
    if (m_ahead.valid()) {
        const QImage ahead = m_ahead.get();
        if (fits(ahead)) {
            m_pixmap = QPixmap::fromImage(ahead);
            return m_pixmap;
        }
    }
    m_pixmap = renderArt(m_art, size, devicePixelRatio);
    return m_pixmap;
}

std::optional<ArtAhead> ArtCache::renderAhead(QSize size, qreal devicePixelRatio) {
    if (m_ahead.valid() || !m_pixmap.isNull() || size.isEmpty()) {
        return std::nullopt;
    }
    ArtAhead ahead{m_art, size, devicePixelRatio, {}};
    m_ahead = ahead.image.get_future();
    return ahead;
}

void Picture::setNaturalSize(QSize size) {
    m_naturalSize = size;
    update();
}

QSize Picture::paintedSize() const {
    return m_naturalSize.isValid() ? m_naturalSize : size();
}

std::optional<ArtAhead> Picture::renderAhead() {
    return m_art.renderAhead(paintedSize(), devicePixelRatioF());
}

// A plain thread rather than Qt's pool: a ThreadSanitizer build sees the
// hand-over.
std::thread renderShownArtAhead(QWidget& stage) {
    std::vector<ArtAhead> pictures;
    for (Picture* picture : stage.findChildren<Picture*>()) {
        const QRect onStage(picture->mapTo(&stage, QPoint(0, 0)), picture->size());
        if (picture->isVisibleTo(&stage) && onStage.intersects(stage.rect())) {
            if (std::optional<ArtAhead> ahead = picture->renderAhead()) {
                pictures.push_back(std::move(*ahead));
            }
        }
    }
    return std::thread([pictures = std::move(pictures)]() mutable {
        for (ArtAhead& picture : pictures) {
            picture.render();
        }
    });
}

void Picture::paintEvent(QPaintEvent*) {
    const QSize size = paintedSize();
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
