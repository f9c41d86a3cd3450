// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's side of the network match: who may come in, and the guest's
// seat. The rest of NetworkPlay is in network_play.cpp.
#include <QTcpSocket>
#include <algorithm>
#include <utility>

#include "match/game.h"
#include "match/join_code.h"
#include "shell/network/network_play.h"

namespace shell {

namespace {

// A stranger gets a few seconds to prove the code; a few at a time.
constexpr int kProvingMilliseconds = 10000;
constexpr std::size_t kMostVisitors = 8;
constexpr int kWrongCodeDelayMilliseconds = 2000;
constexpr int kMostWrongCodes = 5;

}  // namespace

bool NetworkPlay::host(quint16 port) {
    m_code = match::newJoinCode();
    m_server.setMaxPendingConnections(static_cast<int>(kMostVisitors));
    return m_server.listen(QHostAddress::Any, port);
}

void NetworkPlay::admitVisitors() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (m_visitors.size() >= kMostVisitors) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto visitor = std::make_unique<Visitor>(Visitor{
            nullptr, match::NetworkConversation(match::NetworkConversation::Role::Host, m_code)});
        Visitor* const v = visitor.get();
        v->link = std::make_unique<PeerLink>(
            socket, [this, v](std::string_view line) { hearVisitor(v, line); },
            [this, v] { dismiss(v); }, kProvingMilliseconds);
        v->link->send(v->conversation.greeting());
        m_visitors.push_back(std::move(visitor));
    }
}

void NetworkPlay::hearVisitor(Visitor* visitor, std::string_view line) {
    const match::Heard heard = hear(visitor->conversation, line);
    if (visitor == m_guest.get()) {
        heardEvent(heard.event);
        return;
    }
    switch (heard.event) {
        case match::NetworkEvent::Admitted:
            // A match this player began at this table while waiting is not
            // swept away by a guest, who tries again until it is over.
            if (localMatchInPlay()) {
                if (!std::exchange(m_toldLocalMatch, true)) {
                    m_tell(tr("A friend is waiting to join: the match on this table comes first"));
                }
                visitor->link->close();
                dismiss(visitor);
                return;
            }
            if (m_guest) {
                visitor->link->send(match::peerLine(match::RefusedMessage{match::Refusal::Busy}));
                visitor->link->close();
                dismiss(visitor);
                return;
            }
            visitor->link->send(heard.replies.front());
            seat(visitor);
            return;
        case match::NetworkEvent::WrongCode:
            refuseWrongCode(visitor);
            return;
        default:
            // Not the protocol, or not this version of it.
            if (line.starts_with("quellinor ")) {
                visitor->link->send(
                    match::peerLine(match::RefusedMessage{match::Refusal::Version}));
            }
            visitor->link->close();
            dismiss(visitor);
    }
}

void NetworkPlay::seat(Visitor* visitor) {
    const auto found = std::find_if(m_visitors.begin(), m_visitors.end(),
                                    [visitor](const auto& v) { return v.get() == visitor; });
    m_guest = std::move(*found);
    m_visitors.erase(found);
    // From now on the link is the guest's: it waits longer, and losing it
    // keeps the seat open for the guest to come back.
    Visitor* const guest = m_guest.get();
    guest->link->handOver([this, guest](std::string_view line) { hearVisitor(guest, line); },
                          [this] {
                              m_tell(
                                  tr("The guest's link was lost; the match waits for the "
                                     "guest to come back"));
                              retire(std::move(m_guest));
                              m_run([](match::Game& game) { game.peerAway = true; });
                          },
                          kPeerPatienceMilliseconds);
    if (!m_matchBegun) {
        m_matchBegun = true;
        m_run(match::beginHostedMatch);
    }
    m_run([](match::Game& game) { game.peerAway = false; });
    for (const std::string& line : match::hostMatchLines(m_game)) {
        send(line);
    }
    m_clockSent.clear();
    noteKnownSteps();
    m_tell(tr("The guest has joined: the match is on"));
}

void NetworkPlay::refuseWrongCode(Visitor* visitor) {
    ++m_wrongCodes;
    // The answer waits, so that codes cannot be tried quickly one after
    // another; after a few wrong ones nobody else is let in.
    QTimer::singleShot(kWrongCodeDelayMilliseconds, visitor->link.get(), [this, visitor] {
        visitor->link->send(match::peerLine(match::RefusedMessage{match::Refusal::Code}));
        visitor->link->close();
        dismiss(visitor);
    });
    if (m_wrongCodes >= kMostWrongCodes) {
        closeHosting();
    }
}

void NetworkPlay::dismiss(Visitor* visitor) {
    const auto found = std::find_if(m_visitors.begin(), m_visitors.end(),
                                    [visitor](const auto& v) { return v.get() == visitor; });
    if (found != m_visitors.end()) {
        retire(std::move(*found));
        m_visitors.erase(found);
    }
}

void NetworkPlay::closeHosting() {
    if (!m_server.isListening()) {
        return;
    }
    m_server.close();
    m_tell(tr("Too many wrong join codes: nobody else can join this match"));
}

}  // namespace shell
