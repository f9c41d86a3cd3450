// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "match/network_match.h"
#include "shell/network/peer_link.h"
#include "shell/widgets/verb_runner.h"

namespace match {
struct Game;
}

namespace shell {

// A network match, hosted (--host) or joined (--join), from the first
// connection to the end of the match. The host listens, lets a client in
// only once it has proven the join code (a few at a time, each for a short
// while, a wrong code answered after a delay, hosting closed after a few),
// begins the match and seats the guest; a guest whose link drops, or that
// is started again with the same code, comes back to the same table. The
// guest connects, and reconnects while its link is down. Each side sends
// its own moves as they are played; what the player should know is told.
class NetworkPlay : public QObject {
    Q_OBJECT

public:
    // abandon gives the match up as the pause dialog's Yes does, the record
    // kept: the peer gave it up.
    NetworkPlay(const match::Game& game, RunVerb run, std::function<void(const QString&)> tell,
                std::function<void()> abandon);
    ~NetworkPlay() override;

    // Listens on port (0: any free port); false when it cannot.
    bool host(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    const std::string& joinCode() const { return m_code; }
    void join(const QString& address, quint16 port, const std::string& code);

    // After every verb: this table's new moves go to the peer, a match
    // given up here is given up there; once the match is over (its dialog
    // closed) or given up, the link is closed, hosting ends and the table
    // is this player's own again.
    void afterVerb();
    // Every frame tick: the host's clock goes to the guest.
    void tick();

private:
    // How long a seated peer may say nothing (each side pings every 3 s).
    static constexpr int kPeerPatienceMilliseconds = 12000;

    struct Visitor {
        std::unique_ptr<PeerLink> link;
        match::NetworkConversation conversation;
    };

    void admitVisitors();
    match::Heard hear(match::NetworkConversation& conversation, std::string_view line);
    void hearVisitor(Visitor* visitor, std::string_view line);
    void seat(Visitor* visitor);
    void refuseWrongCode(Visitor* visitor);
    void dismiss(Visitor* visitor);
    void closeHosting();
    void connectToHost();
    void hearHost(std::string_view line);
    void hostLost();
    void heardEvent(match::NetworkEvent event);
    void send(const std::string& line);
    void noteKnownSteps();
    bool localMatchInPlay() const;
    void endNetworkMatch();
    // A visitor's link may be inside its own callback: it goes on the
    // event loop's next turn.
    void retire(std::unique_ptr<Visitor> visitor);

    const match::Game& m_game;
    RunVerb m_run;
    std::function<void(const QString&)> m_tell;
    std::function<void()> m_abandon;
    std::string m_code;
    // The host's side.
    QTcpServer m_server;
    std::vector<std::unique_ptr<Visitor>> m_visitors;  // connected, not yet seated
    std::unique_ptr<Visitor> m_guest;                  // the guest seated
    std::vector<std::unique_ptr<Visitor>> m_retired;   // closed, gone at the next turn
    int m_wrongCodes = 0;
    bool m_matchBegun = false;
    QString m_clockSent;
    // The guest's side.
    QString m_hostAddress;
    quint16 m_hostPort = 0;
    std::unique_ptr<Visitor> m_hostLink;
    QTimer m_reconnect;
    int m_reconnects = 0;
    bool m_joinRefused = false;
    bool m_toldLocalMatch = false;
    // Both: the moves both tables have.
    std::size_t m_knownSteps = 0;
    bool m_wasRunning = false;
    bool m_matchOver = false;
    bool m_hearing = false;        // a line of the peer's is being heard
    bool m_peerAbandoned = false;  // the peer gave the match up: nothing to tell it
};

}  // namespace shell
