// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "match/screen.h"

namespace shell {

class StageFocus;

// Tab and Shift+Tab in the main window go round the controls in sight, of the
// stage or of the dialog or help screen that shows, in reading order: the
// table first, then from top to bottom and, in a row, from left to right.
// Qt's own order follows the order in which the controls were made, crosses
// into the scaled view of a small screen only with a hitch, and reaches
// controls that cannot be seen. Watches the keys on their way to any widget
// of the window.
class TabOrder : public QObject {
public:
    // tableFocus runs with true when Tab brings the keyboard onto table, and
    // with false when it takes it away: the table's cursor shows where the
    // keyboard is.
    TabOrder(QWidget& window, QWidget& stage, QWidget& table, const match::Screen& screen,
             const StageFocus& focus, std::function<void(bool onTable)> tableFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(QObject* watched) const;
    QWidget* ringRoot() const;
    void step(bool forward);

    QWidget& m_window;
    QWidget& m_stage;
    QWidget& m_table;
    const match::Screen& m_screen;
    const StageFocus& m_focus;
    std::function<void(bool onTable)> m_tableFocus;
};

}  // namespace shell
