// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/network/peer_link.h"

#include "match/peer_message.h"

namespace shell {

namespace {

// Turns a socket's bytes into lines for m_heard and watches over the connection with two timers. A
// full line heard restarts m_silence, and a line sent restarts m_ping. Errors, disconnection,
// silence and overlong lines all meet in drop, which reports the loss through m_lost, while close
// ends the link without a report. m_closed is set first on both ways out, so signals raised while
// closing have no effect.
constexpr int kPingMilliseconds = 3000;

}  // namespace

PeerLink::PeerLink(QTcpSocket* socket, std::function<void(std::string_view)> heard,
                   std::function<void()> lost, int patienceMilliseconds)
    : m_socket(socket), m_heard(std::move(heard)), m_lost(std::move(lost)) {
    m_socket->setParent(this);
    // The whole of a message is one short line: it goes out at once.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // A full buffer makes TCP hold the sender back, so unread input stays bounded.
    m_socket->setReadBufferSize(4096);
    m_silence.setSingleShot(true);
    m_silence.setInterval(patienceMilliseconds);
    m_ping.setInterval(kPingMilliseconds);
    connect(&m_silence, &QTimer::timeout, this, &PeerLink::drop);
    connect(&m_ping, &QTimer::timeout, this,
            [this] { send(match::peerLine(match::SignalMessage{match::Signal::Ping})); });
    connect(m_socket, &QTcpSocket::readyRead, this, &PeerLink::readLines);
    connect(m_socket, &QTcpSocket::disconnected, this, &PeerLink::drop);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &PeerLink::drop);
    // The patience counts from here, so it also covers a connection that is never made.
    m_silence.start();
    m_ping.start();
}

PeerLink::~PeerLink() {
    m_closed = true;
    // The socket is a child, deleted after this object's own members; its last signals must not
    // reach them.
    m_socket->disconnect(this);
}

void PeerLink::handOver(std::function<void(std::string_view)> heard, std::function<void()> lost,
                        int patienceMilliseconds) {
    m_heard = std::move(heard);
    m_lost = std::move(lost);
    m_silence.setInterval(patienceMilliseconds);
    m_silence.start();
}

void PeerLink::send(const std::string& line) {
    if (m_closed || m_socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    m_socket->write(line.data(), static_cast<qint64>(line.size()));
    m_ping.start();
}

void PeerLink::close() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    m_silence.stop();
    m_ping.stop();
    // Lines just written, such as a refusal, still go out: disconnectFromHost waits for pending
    // bytes, where abort would discard them.
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void PeerLink::readLines() {
    while (!m_closed && m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->read(1024);
        for (const char byte : bytes) {
            if (byte != '\n') {
                // An unfinished line waits here for the next read: "ab" and then "c\nd" give the
                // line "abc" and leave "d".
                m_pending.append(byte);
                // A line longer than any message is no message: the link
                // ends before it can grow.
                if (static_cast<std::size_t>(m_pending.size()) > match::kLongestPeerLine) {
                    drop();
                    return;
                }
                continue;
            }
            // Bytes without a line end do not count as a sign of life.
            m_silence.start();
            const QByteArray line = std::exchange(m_pending, QByteArray());
            m_heard(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
            // The listener may have closed this link, and the bytes left are then dropped.
            if (m_closed) {
                return;
            }
        }
    }
}

void PeerLink::drop() {
    if (m_closed) {
        return;
    }
    close();
    m_socket->abort();
    // Called last and at most once, as the listener may give this link up.
    m_lost();
}

}  // namespace shell
