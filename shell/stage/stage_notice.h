// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QTimer>

namespace shell {

// A line said to the player on the stage, in the black strip under the
// table, for a few seconds: what a key could not do there, and why. A new
// line takes the place of the one shown.
class StageNotice : public QLabel {
    Q_OBJECT

public:
    explicit StageNotice(QWidget* stage);

    void say(const QString& line);

private:
    QTimer m_shown;
};

}  // namespace shell
