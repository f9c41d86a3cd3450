// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGraphicsView>

namespace shell {

// The stage is laid out for 800 x 600. In a smaller window it is shown
// through this view, scaled down to the largest size that fits and centred,
// so that every control, the quit cross included, stays on screen. The scene
// holds a frame of the stage's size with the stage at its corner; what shows
// over the stage (a dialog, the help screen) goes into the frame beside it,
// and so is scaled and placed with it, drawn at the scale rather than as a
// shrunken picture. Clicks, hover and keys reach the frame's widgets in
// their own coordinates, so nothing else needs to know about the scale. (Qt
// cannot scale a whole program below 1: with a factor under 1 it draws the
// widgets unscaled.)
class StageView : public QGraphicsView {
    Q_OBJECT

public:
    // Takes the stage out of window and shows it scaled within area, the
    // window's own rectangle.
    StageView(QWidget& stage, QWidget& window, const QRect& area);

    // What holds the stage of window, and what shows over it: the frame of
    // the view that shows it scaled, or else the window itself.
    static QWidget& stageHolder(QWidget& window);

    // Covers area and scales the stage to the largest size that fits it, but
    // never beyond its own size: a window that has grown again shows it
    // unscaled and centred.
    void fitInto(const QRect& area);

    // Where a point of the stage shows on the screen.
    QPoint stageToGlobal(QPoint stagePoint) const;

    // The stage's control under a point of the window, if any.
    QWidget* controlAt(QPoint windowPoint) const;

    // The stage's control that has the keyboard.
    QWidget* focusedControl() const;

    // Puts the stage, and whatever stands over it in the frame, back into
    // the window as it was before the view took it, unscaled, and hides the
    // view, which has nothing left to show (its deletion would take the
    // frame's widgets with it).
    void giveStageBack();

protected:
    // The stage always fits, so no key scrolls it: what its controls leave
    // goes on to the window (Esc, the arrows of the keyboard cursor).
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget& m_stage;
    QWidget* m_frame;  // the scene's, through its proxy
};

}  // namespace shell
