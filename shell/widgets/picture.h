// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The widgets room: the pictures and controls everything is built of.

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace shell {

// The artwork of the given name rendered at size (logical pixels) for the
// given device pixel ratio. The image may be rendered on any thread.
QImage renderArtImage(const QString& art, QSize size, qreal devicePixelRatio);
QPixmap renderArt(const QString& art, QSize size, qreal devicePixelRatio);

// A picture to render ahead, on another thread, and where its image goes.
struct ArtAhead {
    QString art;
    QSize size;
    qreal devicePixelRatio = 1.0;
    std::promise<QImage> image;

    void render() { image.set_value(renderArtImage(art, size, devicePixelRatio)); }
};

// One picture of the artwork, rendered again only when the size or the pixel
// ratio it is asked for changes: widgets repaint far more often than that.
class ArtCache {
public:
    explicit ArtCache(QString art) : m_art(std::move(art)) {}
    const QPixmap& at(QSize size, qreal devicePixelRatio);
    // The rendering at this size, for another thread to do and at() to take
    // (nothing when the picture is rendered or asked for already): the first
    // frame's pictures are rendered while the window goes to the screen, not
    // in its first paint.
    std::optional<ArtAhead> renderAhead(QSize size, qreal devicePixelRatio);

private:
    QString m_art;
    QPixmap m_pixmap;
    std::future<QImage> m_ahead;
};

// A picture of the artwork, drawn from its SVG at the widget's size and the
// screen's pixel ratio so that it stays sharp when the layout is scaled.
// Picture buttons add a hand cursor and report clicks; every picture reports
// mouse movement over it (the buttons' hover effect). A disabled picture looks
// like an enabled one: only its clicks stop. The keyboard reaches a button
// with Tab only, never by a click, and presses it with Space; while it has
// the keyboard a thin outline shows it.
class Picture : public QWidget {
    Q_OBJECT
    // Read, with click(), by the accessibility, which knows the game's
    // widgets by their class names and properties only.
    Q_PROPERTY(bool button READ isButton CONSTANT)

public:
    enum class Kind { Plain, Button };

    Picture(const QString& art, QRect geometry, Kind kind, QWidget* parent);

    bool isButton() const { return m_button; }

    // A click, as the mouse or the keyboard makes it.
    Q_INVOKABLE void click();

    // Draws the picture unscaled from the top-left corner instead of fitting it
    // to the widget, cut off where the widget ends.
    void setNaturalSize(QSize size);

    // The picture's rendering for its first paint, for another thread.
    std::optional<ArtAhead> renderAhead();

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize paintedSize() const;

    ArtCache m_art;
    QSize m_naturalSize;
    bool m_button;
};

// Renders ahead, one after another on one thread, every picture of the stage
// that its first frame shows: those visible on the stage and inside it (a
// closed panel waits beyond its edge). One thread, so that each font is read
// once more, not once a picture; join it before the application ends.
std::thread renderShownArtAhead(QWidget& stage);

}  // namespace shell
