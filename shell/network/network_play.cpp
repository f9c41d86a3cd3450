// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/network/network_play.h"

#include <QTcpSocket>
#include <algorithm>
#include <utility>

#include "match/game.h"
#include "match/join_code.h"
#include "match/match_flow.h"
#include "match/nearest.h"

namespace shell {

namespace {

// A stranger gets a few seconds to prove the code, a seated peer somewhat
// longer to say anything (each side pings every 3 s).
constexpr int kProvingMilliseconds = 10000;
constexpr int kPeerPatienceMilliseconds = 12000;
constexpr std::size_t kMostVisitors = 8;
constexpr int kWrongCodeDelayMilliseconds = 2000;
constexpr int kMostWrongCodes = 5;
constexpr int kReconnectMilliseconds = 2000;
constexpr int kMostReconnects = 300;  // ten minutes of trying

}  // namespace

NetworkPlay::NetworkPlay(const match::Game& game, RunVerb run,
                         std::function<void(const QString&)> tell, std::function<void()> abandon)
    : m_game(game), m_run(std::move(run)), m_tell(std::move(tell)), m_abandon(std::move(abandon)) {
    m_server.setMaxPendingConnections(static_cast<int>(kMostVisitors));
    connect(&m_server, &QTcpServer::newConnection, this, &NetworkPlay::admitVisitors);
    m_reconnect.setSingleShot(true);
    m_reconnect.setInterval(kReconnectMilliseconds);
    connect(&m_reconnect, &QTimer::timeout, this, &NetworkPlay::connectToHost);
}

NetworkPlay::~NetworkPlay() = default;

bool NetworkPlay::host(quint16 port) {
    m_code = match::newJoinCode();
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

match::Heard NetworkPlay::hear(match::NetworkConversation& conversation, std::string_view line) {
    // The peer's moves are played by the verb: they are the table's known
    // steps, not this side's own moves to send.
    match::Heard heard;
    m_hearing = true;
    m_run([&](match::Game& game) { heard = conversation.hear(game, line); });
    m_hearing = false;
    noteKnownSteps();
    return heard;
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

void NetworkPlay::retire(std::unique_ptr<Visitor> visitor) {
    if (m_retired.empty()) {
        QTimer::singleShot(0, this, [this] { m_retired.clear(); });
    }
    m_retired.push_back(std::move(visitor));
}

void NetworkPlay::closeHosting() {
    if (!m_server.isListening()) {
        return;
    }
    m_server.close();
    m_tell(tr("Too many wrong join codes: nobody else can join this match"));
}

void NetworkPlay::join(const QString& address, quint16 port, const std::string& code) {
    m_hostAddress = address;
    m_hostPort = port;
    m_code = code;
    connectToHost();
}

void NetworkPlay::connectToHost() {
    auto* socket = new QTcpSocket;
    m_hostLink = std::make_unique<Visitor>(Visitor{
        nullptr, match::NetworkConversation(match::NetworkConversation::Role::Guest, m_code)});
    m_hostLink->link = std::make_unique<PeerLink>(
        socket, [this](std::string_view line) { hearHost(line); }, [this] { hostLost(); },
        kPeerPatienceMilliseconds);
    socket->connectToHost(m_hostAddress, m_hostPort);
}

void NetworkPlay::hearHost(std::string_view line) {
    if (localMatchInPlay()) {
        // The host's table would replace a match this player began here
        // while waiting: the join waits until that match is over.
        if (!std::exchange(m_toldLocalMatch, true)) {
            m_tell(tr("A match is on this table: joining waits until it is over"));
        }
        m_hostLink->link->close();
        hostLost();
        return;
    }
    const match::Heard heard = hear(m_hostLink->conversation, line);
    for (const std::string& reply : heard.replies) {
        m_hostLink->link->send(reply);
    }
    heardEvent(heard.event);
}

void NetworkPlay::hostLost() {
    retire(std::move(m_hostLink));
    if (m_joinRefused || ++m_reconnects > kMostReconnects) {
        return;
    }
    if (m_reconnects == 1 && m_game.peerColour != match::Cell::Empty) {
        m_tell(tr("The link to the host was lost; trying to reach it again"));
    }
    m_reconnect.start();
}

void NetworkPlay::heardEvent(match::NetworkEvent event) {
    using match::NetworkEvent;
    switch (event) {
        case NetworkEvent::CaughtUp:
            m_reconnects = 0;
            m_tell(tr("Joined: the match is on"));
            break;
        case NetworkEvent::IllegalMove:
            m_tell(tr("The other player sent a move the rules do not allow here: it was refused"));
            break;
        case NetworkEvent::WrongCode:
        case NetworkEvent::HostUnproven:
        case NetworkEvent::Refused:
            m_joinRefused = true;
            m_tell(event == NetworkEvent::WrongCode ? tr("The host refused the join code")
                                                    : tr("The host did not let this game join"));
            break;
        case NetworkEvent::Desynchronised:
            // The link starts afresh and the guest catches up again.
            m_tell(tr("The two tables differ: the guest's table is set again from the host's"));
            if (m_guest) {
                m_guest->link->close();
                retire(std::move(m_guest));
            } else if (m_hostLink) {
                m_hostLink->link->close();
                hostLost();
            }
            break;
        case NetworkEvent::PeerAbandoned:
            m_tell(tr("The other player gave the match up"));
            m_peerAbandoned = true;
            m_abandon();
            break;
        default:
            break;
    }
}

void NetworkPlay::send(const std::string& line) {
    Visitor* const peer = m_guest ? m_guest.get() : m_hostLink.get();
    if (peer != nullptr && peer->conversation.admitted()) {
        peer->link->send(line);
    }
}

bool NetworkPlay::localMatchInPlay() const {
    return m_game.peerColour == match::Cell::Empty && m_game.state.matchRunning;
}

void NetworkPlay::noteKnownSteps() {
    m_knownSteps = m_game.history.playedSteps().size();
}

void NetworkPlay::afterVerb() {
    const match::MatchState& s = m_game.state;
    if (m_game.peerColour == match::Cell::Empty || m_hearing) {
        return;
    }
    const std::vector<match::RecordedStep> steps = m_game.history.playedSteps();
    if (s.matchRunning && steps.size() > m_knownSteps) {
        send(match::ownMoveLine(m_game, steps.back()));
        m_knownSteps = steps.size();
    }
    const bool ended = m_wasRunning && !s.matchRunning;
    m_wasRunning = s.matchRunning;
    m_matchOver = m_matchOver || s.matchOver;
    if (ended) {
        if (!m_matchOver && !m_peerAbandoned) {
            send(match::peerLine(match::SignalMessage{match::Signal::Abandon}));
        }
        endNetworkMatch();
    }
}

void NetworkPlay::endNetworkMatch() {
    send(match::peerLine(match::SignalMessage{match::Signal::Bye}));
    m_server.close();
    m_reconnect.stop();
    m_joinRefused = true;  // nothing to come back to
    for (auto& visitor : m_visitors) {
        visitor->link->close();
        retire(std::move(visitor));
    }
    m_visitors.clear();
    for (std::unique_ptr<Visitor>* link : {&m_guest, &m_hostLink}) {
        if (*link) {
            (*link)->link->close();
            retire(std::move(*link));
        }
    }
    m_run(match::leaveNetworkMatch);
}

void NetworkPlay::tick() {
    const match::MatchState& s = m_game.state;
    // The match ends at a tick; its table is left when the dialog closes.
    m_matchOver = m_matchOver || s.matchOver;
    if (!m_guest || s.clockMinutes >= match::kNoTimeLimit || !s.matchRunning) {
        return;
    }
    const match::ClockMessage clock{s.timeOut, s.clockMinutes,
                                    static_cast<std::uint8_t>(match::nearest(s.clockSeconds))};
    const std::string line = match::peerLine(clock);
    if (QString::fromStdString(line) != m_clockSent) {
        m_clockSent = QString::fromStdString(line);
        send(line);
    }
}

}  // namespace shell
