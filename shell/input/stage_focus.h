// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>

namespace shell {

class StageView;

// The keyboard's focus among the stage's controls and the main window's other
// widgets, wherever the stage shows: in the window itself, or scaled down
// through a view, which must then hold the focus for its controls to get the
// keys.
class StageFocus {
public:
    // view is the main window's, made only on a small screen.
    StageFocus(QWidget& stage, const std::unique_ptr<StageView>& view)
        : m_stage(stage), m_view(view) {}

    // The control or other widget that has the keyboard, if any.
    QWidget* focused() const;

    // Gives a widget the keyboard.
    void focus(QWidget* widget, Qt::FocusReason reason) const;

private:
    QWidget& m_stage;
    const std::unique_ptr<StageView>& m_view;
};

}  // namespace shell
