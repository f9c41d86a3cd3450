// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network room: a match against a friend on another computer, hosted or
// joined, over TCP, the protocol spoken by the core's NetworkConversation.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>
#include <string_view>

namespace shell {

// One TCP connection as the protocol's lines. Everything the peer sends is
// untrusted: the bytes are cut into lines of at most the protocol's length,
// and a longer line, or silence longer than the link's patience, ends the
// link (lost) rather than filling memory or waiting forever. It says "ping"
// when it has itself been silent for a while, so that a peer that hears
// nothing knows the link is gone.
class PeerLink : public QObject {
public:
    // Takes over the socket, connected or connecting.
    PeerLink(QTcpSocket* socket, std::function<void(std::string_view)> heard,
             std::function<void()> lost, int patienceMilliseconds);
    ~PeerLink() override;

    // Who hears the lines and the loss from now on, and how long the peer
    // may be silent.
    void handOver(std::function<void(std::string_view)> heard, std::function<void()> lost,
                  int patienceMilliseconds);
    void send(const std::string& line);
    // Ends the link; lost is not called.
    void close();
    QTcpSocket& socket() { return *m_socket; }

private:
    void readLines();
    void drop();

    QTcpSocket* m_socket;
    std::function<void(std::string_view)> m_heard;
    std::function<void()> m_lost;
    QByteArray m_pending;
    QTimer m_silence;  // the peer has said nothing for too long
    QTimer m_ping;     // this side has said nothing for a while
    bool m_closed = false;
};

}  // namespace shell
