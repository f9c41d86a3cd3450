// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/network/network_play.h"

#include <QTcpSocket>
#include <utility>

#include "match/game.h"
#include "match/match_flow.h"
#include "match/nearest.h"

namespace shell {

namespace {

// Keeps this table in step with a peer's table over a PeerLink. A line heard goes through hear,
// which applies it to the game inside m_run, and then to heardEvent, which tells the player or
// ends the link. In the other direction afterVerb compares the history with m_knownSteps and sends
// what is new. The guest's side circles from connectToHost to hostLost and back by way of
// m_reconnect, until m_joinRefused is set or the attempts run out. Links leave through retire,
// because the call that ends one may come from that same link.
constexpr int kReconnectMilliseconds = 2000;
constexpr int kMostReconnects = 300;  // ten minutes of trying

}  // namespace

NetworkPlay::NetworkPlay(const match::Game& game, RunVerb run,
                         std::function<void(const QString&)> tell, std::function<void()> abandon)
    : m_game(game), m_run(std::move(run)), m_tell(std::move(tell)), m_abandon(std::move(abandon)) {
    connect(&m_server, &QTcpServer::newConnection, this, &NetworkPlay::admitVisitors);
    m_reconnect.setSingleShot(true);
    m_reconnect.setInterval(kReconnectMilliseconds);
    connect(&m_reconnect, &QTimer::timeout, this, &NetworkPlay::connectToHost);
}

NetworkPlay::~NetworkPlay() = default;

match::Heard NetworkPlay::hear(match::NetworkConversation& conversation, std::string_view line) {
    // The peer's moves are played by the verb: they are the table's known
    // steps, not this side's own moves to send.
    match::Heard heard;
    // While this is set, afterVerb returns at once, so a move just heard is not sent back and the
    // link being heard is not torn down under the caller.
    m_hearing = true;
    m_run([&](match::Game& game) { heard = conversation.hear(game, line); });
    m_hearing = false;
    noteKnownSteps();
    return heard;
}

void NetworkPlay::retire(std::unique_ptr<Visitor> visitor) {
    // One timer serves a whole turn: a second visitor retired before it fires finds the list
    // filled and goes with the first.
    if (m_retired.empty()) {
        QTimer::singleShot(0, this, [this] { m_retired.clear(); });
    }
    m_retired.push_back(std::move(visitor));
}

void NetworkPlay::join(const QString& address, quint16 port, const std::string& code) {
    m_hostAddress = address;
    m_hostPort = port;
    m_code = code;
    connectToHost();
}

void NetworkPlay::connectToHost() {
    auto* socket = new QTcpSocket;
    // Each attempt gets a new conversation, as the proof of the code starts again on a new
    // connection.
    m_hostLink = std::make_unique<Visitor>(Visitor{
        nullptr, match::NetworkConversation(match::NetworkConversation::Role::Guest, m_code)});
    m_hostLink->link = std::make_unique<PeerLink>(
        socket, [this](std::string_view line) { hearHost(line); }, [this] { hostLost(); },
        kPeerPatienceMilliseconds);
    // Connecting comes last, so that PeerLink already listens for an error or a disconnection when
    // the attempt fails.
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
        // close does not report a loss, so the next attempt has to be arranged by hand.
        hostLost();
        return;
    }
    const match::Heard heard = hear(m_hostLink->conversation, line);
    // The replies go out before the event is handled, since heardEvent may retire m_hostLink and
    // leave it null.
    for (const std::string& reply : heard.replies) {
        m_hostLink->link->send(reply);
    }
    heardEvent(heard.event);
}

void NetworkPlay::hostLost() {
    retire(std::move(m_hostLink));
    // Losses 1 to 300 each start the timer and the 301st gives up. After a refusal the count is
    // not touched.
    if (m_joinRefused || ++m_reconnects > kMostReconnects) {
        return;
    }
    // Told at the first loss of a row only, and not while the table has yet to get a peer.
    if (m_reconnects == 1 && m_game.peerColour != match::Cell::Empty) {
        m_tell(tr("The link to the host was lost; trying to reach it again"));
    }
    m_reconnect.start();
}

void NetworkPlay::heardEvent(match::NetworkEvent event) {
    using match::NetworkEvent;
    switch (event) {
        case NetworkEvent::CaughtUp:
            // A later loss has the full number of attempts again, and is told to the player again.
            m_reconnects = 0;
            m_tell(tr("Joined: the match is on"));
            break;
        case NetworkEvent::IllegalMove:
            m_tell(tr("The other player sent a move the rules do not allow here: it was refused"));
            break;
        case NetworkEvent::WrongCode:
        case NetworkEvent::HostUnproven:
        case NetworkEvent::Refused:
            // Set before the link goes down, so that hostLost does not try the same code again.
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
            // Set before m_abandon, so that an afterVerb it leads to does not send Abandon back to
            // the peer that gave up.
            m_peerAbandoned = true;
            m_abandon();
            break;
        case NetworkEvent::PeerLeft:
            // The peer's match is over: its link ends without being lost,
            // and nobody comes back.
            m_joinRefused = true;
            for (std::unique_ptr<Visitor>* peer : {&m_guest, &m_hostLink}) {
                if (*peer) {
                    (*peer)->link->close();
                    retire(std::move(*peer));
                }
            }
            break;
        default:
            break;
    }
}

void NetworkPlay::send(const std::string& line) {
    Visitor* const peer = m_guest ? m_guest.get() : m_hostLink.get();
    // Lines for a peer not yet admitted are dropped, not queued; seat sends a guest the match as
    // it stands.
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
    // Returning here also leaves m_wasRunning as it was, so a match ended by a peer's line is
    // noticed at the next verb of this side.
    if (m_game.peerColour == match::Cell::Empty || m_hearing) {
        return;
    }
    const std::vector<match::RecordedStep> steps = m_game.history.playedSteps();
    // With 6 steps known and 7 in the history, the seventh is sent and 7 become known. Just the
    // last step goes out, which relies on a verb adding no more than one.
    if (s.matchRunning && steps.size() > m_knownSteps) {
        send(match::ownMoveLine(m_game, steps.back()));
        m_knownSteps = steps.size();
    }
    const bool ended = m_wasRunning && !s.matchRunning;
    m_wasRunning = s.matchRunning;
    // Once seen, the end of the match is remembered, so that leaving the table later is not taken
    // for giving up.
    m_matchOver = m_matchOver || s.matchOver;
    if (ended) {
        if (!m_matchOver && !m_peerAbandoned) {
            send(match::peerLine(match::SignalMessage{match::Signal::Abandon}));
        }
        endNetworkMatch();
    }
}

void NetworkPlay::endNetworkMatch() {
    // The farewell goes first, while the peer's link is still open to carry it.
    send(match::peerLine(match::SignalMessage{match::Signal::Bye}));
    m_server.close();
    m_reconnect.stop();
    m_joinRefused = true;  // nothing to come back to
    // Closing a link does not call dismiss, so the list keeps its size during the loop; the
    // emptied entries are cleared afterwards.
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
    // This verb may come back to afterVerb, which finds m_wasRunning already false and does not
    // end the match twice.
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
    // The line holds whole seconds, so the ticks that give the same text send nothing. seat clears
    // m_clockSent, and a returning guest gets the clock at once.
    if (QString::fromStdString(line) != m_clockSent) {
        m_clockSent = QString::fromStdString(line);
        send(line);
    }
}

}  // namespace shell
