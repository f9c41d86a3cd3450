// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace shell {

// Turns the signals by which a desktop or a terminal ends a program
// (SIGTERM when the session logs out, SIGHUP when the terminal closes,
// SIGINT for Ctrl+C) into a call on the event loop, so that the game quits
// as through its own quit: its settings stored and a match in play kept.
// The handlers only write a byte to a socket the event loop watches; the
// default handlers come back when this goes.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals() override;

private:
    std::function<void()> m_quit;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace shell
