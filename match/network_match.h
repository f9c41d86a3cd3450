// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/cell.h"
#include "match/match_record.h"
#include "match/peer_message.h"

namespace match {

struct Game;

// A match against a friend on another computer: the host plays green with
// its own options, the guest red with the host's. These verbs set the table
// up and take it down; the conversation below carries the moves.

// The host's match begins at once on its table with its options; the
// guest's from the host's lines. Either way this player's own settings are
// kept aside for the settings file, and the table becomes a two-player
// table whose peerColour moves by messages only.
void beginHostedMatch(Game& game);
// Every line that brings a guest's table to the host's: the options, the
// opening, each move with its digest, then "play". A guest that comes back
// after a lost link gets the same lines and finds the same table.
std::vector<std::string> hostMatchLines(const Game& game);
// The line that sends this table's own last move, with its digest.
std::string ownMoveLine(const Game& game, const RecordedStep& step);
// This player's own settings back and the empty table at its own size,
// the network match done with (over or given up).
void leaveNetworkMatch(Game& game);

// What one received line did.
enum class NetworkEvent {
    None,            // nothing the player needs to know
    Admitted,        // host: the guest proved the code
    WrongCode,       // host: a client's proof failed; guest: the host refused the code
    HostUnproven,    // guest: the host could not prove the code
    Refused,         // guest: the host is busy, closed or speaks another version
    MatchOpened,     // guest: the host's table is on this one, the catch-up follows
    CaughtUp,        // guest: the match goes on from here
    PeerMoved,       // the peer's move was played here
    IllegalMove,     // the peer sent a move the rules refuse here; the match kept
    Desynchronised,  // the peer's table is not this one
    PeerAbandoned,   // the peer gave the match up
    PeerLeft,        // the peer said goodbye
    Unexpected,      // a line that is no message, or none at this point
};

struct Heard {
    NetworkEvent event = NetworkEvent::None;
    std::vector<std::string> replies;  // lines to send back, in order
};

// One connection's side of the protocol, for the host or the guest, with
// the join code both sides know. Lines go in as received (their line feed
// taken off); what they change is done to the game through the rules, and
// what is to be sent back comes out. Nothing a peer sends is trusted: a line
// out of turn or out of form is Unexpected and changes nothing.
class NetworkConversation {
public:
    enum class Role { Host, Guest };

    NetworkConversation(Role role, std::string code);

    // The host's first line to a new connection; nothing for the guest.
    std::string greeting() const;
    Heard hear(Game& game, std::string_view line);
    bool admitted() const { return m_stage == Stage::Playing || m_stage == Stage::CatchingUp; }
    bool playing() const { return m_stage == Stage::Playing; }

private:
    enum class Stage { Greeting, Proving, Opening, CatchingUp, Playing, Closed };

    Heard hearAsHost(Game& game, const PeerMessage& message);
    Heard hearAsGuest(Game& game, const PeerMessage& message);
    Heard hearMove(Game& game, const MoveMessage& move, Cell mover);

    Role m_role;
    std::string m_code;
    std::string m_hostNonce;
    std::string m_guestNonce;
    Stage m_stage;
    MatchMessage m_options;
};

}  // namespace match
