// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "match/cell.h"
#include "match/match_record.h"
#include "match/settings.h"

namespace match {

// The lines two games speak over the network, one message a line, words
// parted by one space, printable ASCII only (docs/network.md). The reader
// takes nothing on trust: every word is checked for its form and range, and
// a line that is not exactly one of these is no message at all.
inline constexpr std::string_view kProtocolVersion = "1";
// The longest line either side sends or reads, its line feed not counted.
inline constexpr std::size_t kLongestPeerLine = 160;
// The nonces' length in hexadecimal digits (128 random bits) and the proofs'
// (an HMAC-SHA-256); a position's digest is 64 bits of its SHA-256.
inline constexpr std::size_t kNonceDigits = 32;
inline constexpr std::size_t kProofDigits = 64;
inline constexpr std::size_t kDigestDigits = 16;

// Host to guest, on connecting: "quellinor 1 challenge NONCE".
struct ChallengeMessage {
    std::string hostNonce;
    bool operator==(const ChallengeMessage&) const = default;
};
// Guest to host: "quellinor 1 join NONCE PROOF", the guest's proof of the code.
struct JoinMessage {
    std::string guestNonce;
    std::string proof;
    bool operator==(const JoinMessage&) const = default;
};
// Host to guest once the guest's proof holds: "welcome PROOF", the host's.
struct WelcomeMessage {
    std::string proof;
    bool operator==(const WelcomeMessage&) const = default;
};
// Host to a client it turns away: "refused code" (a wrong code), "busy"
// (a guest is seated), "version" (another protocol), "closed" (hosting
// closed after too many wrong codes).
enum class Refusal : std::uint8_t { Code, Busy, Version, Closed };
struct RefusedMessage {
    Refusal reason = Refusal::Code;
    bool operator==(const RefusedMessage&) const = default;
};
// Host to guest: the match's options, "match SIZE STYLE CLOCK", the clock in
// minutes or "none".
struct MatchMessage {
    std::uint8_t tableSize = 7;
    TableStyle style = TableStyle::Default;
    std::uint8_t timeSetting = kNoTimeLimit;
    bool operator==(const MatchMessage&) const = default;
};
// Host to guest: the opening position, "opening FIRST CELLS": who moves
// first (green or red) and the table row by row from the top, each cell
// g, r, . (empty) or # (a hole).
struct OpeningMessage {
    Cell firstMover = Cell::Green;
    std::string cells;
    bool operator==(const OpeningMessage&) const = default;
};
// Either way: "move b2-c3 DIGEST", a move in the records' notation and the
// digest of the position it leads to.
struct MoveMessage {
    RecordedStep step;
    std::string digest;
    bool operator==(const MoveMessage&) const = default;
};
// Host to guest: "play", the match as it stands has been sent.
struct PlayMessage {
    bool operator==(const PlayMessage&) const = default;
};
// Host to guest: the host's clock, "clock MINUTES SECONDS", or "clock out".
struct ClockMessage {
    bool out = false;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    bool operator==(const ClockMessage&) const = default;
};
// Either way: "ping", sent when a side has said nothing for a while, so that
// silence means a lost link; "abandon", the match given up; "bye".
enum class Signal : std::uint8_t { Ping, Abandon, Bye };
struct SignalMessage {
    Signal signal = Signal::Ping;
    bool operator==(const SignalMessage&) const = default;
};

using PeerMessage =
    std::variant<ChallengeMessage, JoinMessage, WelcomeMessage, RefusedMessage, MatchMessage,
                 OpeningMessage, MoveMessage, PlayMessage, ClockMessage, SignalMessage>;

// One line as received, its line feed taken off; nothing for a line that
// is not a message of this version.
std::optional<PeerMessage> readPeerMessage(std::string_view line);

// A message as its line, the line feed included.
std::string peerLine(const PeerMessage& message);

}  // namespace match
