// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/network_match.h"

#include <optional>
#include <utility>

#include "match/game.h"
#include "match/join_code.h"
#include "match/match_clock.h"
#include "match/match_replay.h"
#include "match/match_start.h"
#include "match/peer_moves.h"
#include "match/reset.h"
#include "match/table_exchange.h"
#include "match/table_styles.h"
#include "match/take_back.h"

namespace match {

namespace {

// Both tables play the same rules: two players, one of them elsewhere. A
// style the network does not play (the Mystic table wipes at random, which
// two tables cannot do alike) is played as the Default table.
void enterNetworkMatch(Game& game, Cell peer, const MatchMessage& options) {
    // Own settings are set aside only on the way in from a table without a peer. Entering again
    // with a peer already set, as a guest opening the match anew does, would otherwise save the
    // host's options as this player's own.
    if (game.peerColour == Cell::Empty) {
        game.ownSettings = game.settings;
    }
    game.peerColour = peer;
    Settings& settings = game.settings;
    settings.gameMode = GameMode::TwoPlayers;
    settings.tableSize = options.tableSize;
    settings.tableStyle = options.style;
    settings.timeSetting = options.timeSetting;
    settings.tableDirty = true;
    fitBoardArea(game);
    resetForNewMatch(game);
}

// Both the host's own table and the options line to the guest are made from this, so the two sides
// get the same style.
MatchMessage hostOptions(const Settings& settings) {
    const TableStyle style =
        settings.tableStyle == TableStyle::Holed ? TableStyle::Holed : TableStyle::Default;
    return {settings.tableSize, style, settings.timeSetting};
}

// The guest's table set to the host's opening: the corners' balls as Start
// places them, and the host's holes.
bool openGuestMatch(Game& game, const MatchMessage& options, const OpeningMessage& opening) {
    enterNetworkMatch(game, Cell::Green, options);
    const std::optional<Board> hosted = readTableText(opening.cells, options.tableSize);
    if (!hosted) {
        return false;
    }
    // Set before Start, so that the guest's match opens with the host's first mover.
    game.state.redStartsNext = opening.firstMover == Cell::Red;
    // Start cuts no holes of its own here: the host's are the match's.
    game.settings.tableStyle = TableStyle::Default;
    startMatch(game);
    game.settings.tableStyle = options.style;
    const int n = options.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            // Only an empty cell becomes a hole. Where a ball of the opening stands on a cell the
            // host has blocked, the ball stays, and the comparison at the end fails.
            if (hosted->at(x, y) == Cell::Blocked && game.board.at(x, y) == Cell::Empty) {
                game.board.set(x, y, Cell::Blocked);
            }
        }
    }
    if (options.style == TableStyle::Holed) {
        drawHoles(game);
    }
    // Begun only now that the holes are cut, so that the history opens on the finished table.
    beginHistory(game);
    assertConsistent(game);
    // Only holes were copied from the host's text; the balls are Start's own. A ball that differs
    // between the two tables therefore shows here, and the guest's conversation closes as
    // Desynchronised.
    return game.board == *hosted;
}

}  // namespace

// hostOptions gives a copy of the options, so enterNetworkMatch can write to the very settings
// they were read from.
void beginHostedMatch(Game& game) {
    enterNetworkMatch(game, Cell::Red, hostOptions(game.settings));
    startMatch(game);
}

std::vector<std::string> hostMatchLines(const Game& game) {
    const int n = game.settings.tableSize;
    // The match must have begun: the opening is the history's first position, and front() needs
    // one to be there.
    const PlayedPosition& opening = game.history.positions().front();
    std::vector<std::string> lines = {
        peerLine(hostOptions(game.settings)),
        peerLine(OpeningMessage{opening.turnPhase == TurnPhase::RedToPick ? Cell::Red : Cell::Green,
                                tableText(opening.board, n)})};
    // The match is replayed from the opening on a board of its own, because each digest must be of
    // the table right after its own step, not of the table as it stands now. A step that does not
    // replay adds no line and leaves this board unchanged.
    Board board = opening.board;
    for (const RecordedStep& step : game.history.playedSteps()) {
        if (const std::optional<ReplayedMove> move = replayMove(board, step.from, step.to, n)) {
            board = move->after;
            lines.push_back(peerLine(MoveMessage{step, positionDigest(board, n)}));
        }
    }
    // Comes last because it ends the guest's catching up: after it the guest takes moves as
    // green's only.
    lines.push_back(peerLine(PlayMessage{}));
    return lines;
}

// The digest is taken from the board as it stands, so call this after the move and its conversion
// and before the next move.
std::string ownMoveLine(const Game& game, const RecordedStep& step) {
    return peerLine(MoveMessage{step, positionDigest(game.board, game.settings.tableSize)});
}

// Without a peer this does nothing, so a second call cannot put old settings over the present
// ones.
void leaveNetworkMatch(Game& game) {
    if (game.peerColour == Cell::Empty) {
        return;
    }
    game.peerColour = Cell::Empty;
    game.peerAway = false;
    // The settings come back whole before the board area is fitted and the table reset, since both
    // must go by the player's own size again.
    game.settings = game.ownSettings;
    game.settings.tableDirty = true;
    fitBoardArea(game);
    resetForNewMatch(game);
}

// The host's nonce is made here, once for the conversation; the guest's copy stays empty until the
// challenge brings it.
NetworkConversation::NetworkConversation(Role role, std::string code)
    : m_role(role),
      m_code(std::move(code)),
      m_hostNonce(role == Role::Host ? newNonce() : std::string()),
      m_stage(Stage::Greeting) {}

std::string NetworkConversation::greeting() const {
    return m_role == Role::Host ? peerLine(ChallengeMessage{m_hostNonce}) : std::string();
}

Heard NetworkConversation::hear(Game& game, std::string_view line) {
    const std::optional<PeerMessage> message = readPeerMessage(line);
    // Closed is final: no line leads out of it, so a new attempt needs a new conversation.
    if (!message || m_stage == Stage::Closed) {
        return {NetworkEvent::Unexpected, {}};
    }
    // Signals count only after admission. Before it they go on to the role's handler as any other
    // message, where they are Unexpected, and for a host still in Greeting that closes the
    // conversation.
    if (const auto* signal = std::get_if<SignalMessage>(&*message); signal && admitted()) {
        switch (signal->signal) {
            case Signal::Ping:
                return {};
            case Signal::Abandon:
                return {NetworkEvent::PeerAbandoned, {}};
            case Signal::Bye:
                // Only a goodbye closes the conversation; after Abandon the stage stays and
                // further lines are still heard.
                m_stage = Stage::Closed;
                return {NetworkEvent::PeerLeft, {}};
        }
    }
    return m_role == Role::Host ? hearAsHost(game, *message) : hearAsGuest(game, *message);
}

Heard NetworkConversation::hearAsHost(Game& game, const PeerMessage& message) {
    // The guest gets one try: a first message that is not a join, or a join with the wrong proof,
    // closes the conversation.
    if (m_stage == Stage::Greeting) {
        const auto* join = std::get_if<JoinMessage>(&message);
        if (join == nullptr) {
            m_stage = Stage::Closed;
            return {NetworkEvent::Unexpected, {}};
        }
        // The proof is worked out anew from this side's code and nonce; only the guest's nonce is
        // taken from the line.
        const std::string expected =
            joinProof(m_code, Prover::Guest, m_hostNonce, join->guestNonce);
        if (!sameProof(expected, join->proof)) {
            m_stage = Stage::Closed;
            return {NetworkEvent::WrongCode, {}};
        }
        m_guestNonce = join->guestNonce;
        // The host goes straight from Greeting to Playing. The reply holds the welcome alone; the
        // lines of hostMatchLines are the caller's to send after it.
        m_stage = Stage::Playing;
        return {
            NetworkEvent::Admitted,
            {peerLine(WelcomeMessage{joinProof(m_code, Prover::Host, m_hostNonce, m_guestNonce)})}};
    }
    if (const auto* move = std::get_if<MoveMessage>(&message); move && playing()) {
        return hearMove(game, *move, Cell::Red);
    }
    return {NetworkEvent::Unexpected, {}};
}

Heard NetworkConversation::hearAsGuest(Game& game, const PeerMessage& message) {
    // The guest goes Greeting, Proving, Opening, CatchingUp, Playing, one message moving it on
    // each time. A message that does not fit its stage breaks out to Unexpected and leaves the
    // stage as it was.
    switch (m_stage) {
        case Stage::Greeting:
            if (const auto* challenge = std::get_if<ChallengeMessage>(&message)) {
                // Stored before the reply is built, since the guest's proof covers both nonces.
                m_hostNonce = challenge->hostNonce;
                m_guestNonce = newNonce();
                m_stage = Stage::Proving;
                return {
                    NetworkEvent::None,
                    {peerLine(JoinMessage{m_guestNonce, joinProof(m_code, Prover::Guest,
                                                                  m_hostNonce, m_guestNonce)})}};
            }
            break;
        case Stage::Proving:
            if (const auto* welcome = std::get_if<WelcomeMessage>(&message)) {
                // The host must prove the code as well, and the guest's table is not touched until
                // it has.
                const bool proven = sameProof(
                    welcome->proof, joinProof(m_code, Prover::Host, m_hostNonce, m_guestNonce));
                m_stage = proven ? Stage::Opening : Stage::Closed;
                return {proven ? NetworkEvent::None : NetworkEvent::HostUnproven, {}};
            }
            if (const auto* refused = std::get_if<RefusedMessage>(&message)) {
                m_stage = Stage::Closed;
                return {refused->reason == Refusal::Code ? NetworkEvent::WrongCode
                                                         : NetworkEvent::Refused,
                        {}};
            }
            break;
        case Stage::Opening:
            if (const auto* options = std::get_if<MatchMessage>(&message)) {
                // Only kept for now; the table changes when the opening arrives, which is read at
                // this size.
                m_options = *options;
                return {};
            }
            if (const auto* opening = std::get_if<OpeningMessage>(&message)) {
                if (!openGuestMatch(game, m_options, *opening)) {
                    m_stage = Stage::Closed;
                    return {NetworkEvent::Desynchronised, {}};
                }
                m_stage = Stage::CatchingUp;
                return {NetworkEvent::MatchOpened, {}};
            }
            break;
        case Stage::CatchingUp:
        case Stage::Playing:
            // If green opens, the catch-up lines are played as green, red, green by whose turn it
            // is. Once playing, each move heard is taken as green's, so the host cannot move for
            // the guest.
            if (const auto* move = std::get_if<MoveMessage>(&message)) {
                // While catching up the host replays both sides' moves.
                return hearMove(game, *move, playing() ? Cell::Green : colourToMove(game));
            }
            if (const auto* clock = std::get_if<ClockMessage>(&message)) {
                showHostClock(game, clock->out, clock->minutes, clock->seconds);
                return {};
            }
            // Accepted once: a second "play" finds the stage already Playing and is Unexpected.
            if (std::holds_alternative<PlayMessage>(message) && !playing()) {
                m_stage = Stage::Playing;
                return {NetworkEvent::CaughtUp, {}};
            }
            break;
        case Stage::Closed:
            break;
    }
    return {NetworkEvent::Unexpected, {}};
}

Heard NetworkConversation::hearMove(Game& game, const MoveMessage& move, Cell mover) {
    // No verdict changes the stage here, not even Desynchronised, so the caller decides whether
    // the match goes on. A move out of turn and one against the rules are both told as
    // IllegalMove.
    switch (playPeerMove(game, move.step, move.digest, mover)) {
        case PeerMoveVerdict::Played:
            return {NetworkEvent::PeerMoved, {}};
        case PeerMoveVerdict::Desynchronised:
            return {NetworkEvent::Desynchronised, {}};
        case PeerMoveVerdict::NotTheirTurn:
        case PeerMoveVerdict::Illegal:
            break;
    }
    return {NetworkEvent::IllegalMove, {}};
}

}  // namespace match
