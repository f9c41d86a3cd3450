// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/stage_view.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <algorithm>

namespace shell {

StageView::StageView(QWidget& stage, QWidget& window, const QRect& area)
    : QGraphicsView(&window),
      m_stage(stage),
      // Without a palette of its own (WA_SetPalette) the stage shows its
      // parent's: an empty palette given back restores that.
      m_stagePalette(stage.testAttribute(Qt::WA_SetPalette) ? stage.palette() : QPalette()),
      m_stageFilled(stage.autoFillBackground()) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing |
                   QPainter::TextAntialiasing);
    setMouseTracking(true);

    auto* scene = new QGraphicsScene(this);
    const QSize laidOut = stage.size();
    stage.setParent(nullptr);
    // The stage may have stood centred in a larger window: in the scene its
    // corner is the scene's, so stage and scene points are the same.
    stage.move(0, 0);
    // On its own the stage would fill with the style's grey; it shows the
    // window's black as it does inside the window.
    stage.setPalette(window.palette());
    stage.setAutoFillBackground(true);
    m_proxy = scene->addWidget(&stage);
    scene->setSceneRect(QRectF(QPointF(0, 0), laidOut));
    setScene(scene);
    setAlignment(Qt::AlignCenter);
    fitInto(area);
    show();
}

void StageView::fitInto(const QRect& area) {
    setGeometry(area);
    const QSizeF laidOut = sceneRect().size();
    const double factor =
        std::min({1.0, area.width() / laidOut.width(), area.height() / laidOut.height()});
    setTransform(QTransform::fromScale(factor, factor));
}

QPoint StageView::stageToGlobal(QPoint stagePoint) const {
    return viewport()->mapToGlobal(mapFromScene(stagePoint));
}

QWidget* StageView::controlAt(QPoint windowPoint) const {
    const QPoint inView = viewport()->mapFrom(parentWidget(), windowPoint);
    return m_stage.childAt(mapToScene(inView).toPoint());
}

QWidget* StageView::focusedControl() const {
    return m_stage.focusWidget();
}

void StageView::giveStageBack() {
    hide();
    m_stage.hide();
    m_proxy->setWidget(nullptr);
    m_stage.setParent(parentWidget());
    m_stage.setPalette(m_stagePalette);
    m_stage.setAutoFillBackground(m_stageFilled);
    m_stage.show();
}

void StageView::keyPressEvent(QKeyEvent* event) {
    QCoreApplication::sendEvent(scene(), event);
}

}  // namespace shell
