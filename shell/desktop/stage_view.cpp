// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/stage_view.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <algorithm>

namespace shell {

StageView::StageView(QWidget& stage, QWidget& window, const QRect& area)
    : QGraphicsView(&window), m_stage(stage), m_frame(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing |
                   QPainter::TextAntialiasing);
    setMouseTracking(true);

    auto* scene = new QGraphicsScene(this);
    const QSize laidOut = stage.size();
    // On its own the frame would fill with the style's grey; it shows the
    // window's black as the window does around the stage.
    m_frame->setPalette(window.palette());
    m_frame->setAutoFillBackground(true);
    m_frame->resize(laidOut);
    // The stage may have stood centred in a larger window: in the frame its
    // corner is the frame's, so stage, frame and scene points are the same.
    stage.setParent(m_frame);
    stage.move(0, 0);
    stage.show();
    scene->addWidget(m_frame);
    scene->setSceneRect(QRectF(QPointF(0, 0), laidOut));
    setScene(scene);
    setAlignment(Qt::AlignCenter);
    fitInto(area);
    show();
}

QWidget& StageView::stageHolder(QWidget& window) {
    for (StageView* view : window.findChildren<StageView*>(Qt::FindDirectChildrenOnly)) {
        if (view->m_stage.parentWidget() == view->m_frame) {
            return *view->m_frame;
        }
    }
    return window;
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
    // In their order, the stage first: what stood over it stays over it.
    for (QWidget* held : m_frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool shown = !held->isHidden();
        held->setParent(parentWidget());
        held->setVisible(shown);
    }
}

void StageView::keyPressEvent(QKeyEvent* event) {
    QCoreApplication::sendEvent(scene(), event);
}

}  // namespace shell
