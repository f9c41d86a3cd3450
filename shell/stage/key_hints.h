// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

class QWidget;

namespace shell {

// The keys a new player would not find by the buttons, shown on the start
// screen in the black column between Options and Help: the status panel and
// the options panel slide in over them, so they show only while neither is
// there. Built once; nothing about them changes.
struct KeyHints {
    Q_DECLARE_TR_FUNCTIONS(shell::KeyHints)

public:
    explicit KeyHints(QWidget* stage);

    QWidget* box;  // "keyHints"
};

}  // namespace shell
