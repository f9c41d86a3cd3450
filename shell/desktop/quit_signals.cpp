// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/quit_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace shell {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The ends of the socket pair: the handler writes into the first, the
// event loop reads from the second. One pair for the program, as the
// handlers are.
int socketEnds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(socketEnds[0], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : m_quit(std::move(quit)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, socketEnds) != 0) {
        return;  // the signals end the program as before
    }
    m_notifier = std::make_unique<QSocketNotifier>(socketEnds[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(socketEnds[1], bytes, sizeof bytes) > 0) {
        }
        m_quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    if (!m_notifier) {
        return;
    }
    for (int signal : kSignals) {
        ::signal(signal, SIG_DFL);
    }
    m_notifier.reset();
    ::close(socketEnds[0]);
    ::close(socketEnds[1]);
    socketEnds[0] = socketEnds[1] = -1;
}

}  // namespace shell
