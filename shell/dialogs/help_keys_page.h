// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

namespace shell {

// The help screen's second page: every key of the game and every feature
// that has no button of its own, as one table of rows, each the keys (or
// the control) and what they do. A new key is a new row of that table.
class HelpKeysPage : public QWidget {
    Q_OBJECT

public:
    // Covers the help screen, whose water shows through; hidden until asked.
    explicit HelpKeysPage(QWidget* helpScreen);

    // Their colours change with the first page's headings.
    QLabel* keysHeading = nullptr;
    QLabel* featuresHeading = nullptr;
};

}  // namespace shell
