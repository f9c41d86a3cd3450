// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/peer_message.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace match {

namespace {

// Printable ASCII words parted by single spaces, nothing before the first
// or after the last; nothing for any other line.
std::optional<std::vector<std::string_view>> wordsOf(std::string_view line) {
    // The empty line must go here, because readPeerMessage takes w[0] of whatever comes back. The
    // length limit bounds the work and the number of words before anything is split.
    if (line.empty() || line.size() > kLongestPeerLine) {
        return std::nullopt;
    }
    // The words are views into the line, so they stay valid only as long as its characters do. The
    // messages built from them hold copies.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The loop runs one step past the last character, so that the end of the line closes a word
    // just as a space does. For "a b" the word "a" is pushed at i = 1 and "b" at i = 3, the line's
    // size.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ' ') {
            // Spaces are dealt with already, so '!' is the lowest character a word can hold. A tab
            // or a carriage return left before the line feed makes the whole line invalid.
            if (line[i] < '!' || line[i] > '~') {
                return std::nullopt;
            }
            continue;
        }
        // An empty word shows a space at the start, a doubled space or a space at the end. For "a
        // " the start is 2 after the first word, and i reaches 2 at the end of the line.
        if (i == start) {
            return std::nullopt;
        }
        words.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

// Only lower-case digits pass, so a value has one spelling and digests can be compared as text, as
// playPeerMove does. The length must match exactly; a shorter value is not padded.
bool isHex(std::string_view word, std::size_t digits) {
    return word.size() == digits && std::all_of(word.begin(), word.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A small number without sign or leading zero.
std::optional<int> number(std::string_view word) {
    // from_chars would accept a leading minus, so anything but digits is turned away first.
    if (word.empty() ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Besides overflow this refuses more than three digits and a padded number: "0" and "10" pass,
    // while "07" and "1000" do not. Each value therefore has one form, the one std::to_string
    // writes in peerLine.
    if (error != std::errc{} || end != word.data() + word.size() || word.size() > 3 ||
        (word.size() > 1 && word[0] == '0')) {
        return std::nullopt;
    }
    return value;
}

// One word of the protocol and its value. The byte lets enumerations and the clock's minutes share
// the same kind of list; the callers cast it back to the type they need.
struct Named {
    std::string_view word;
    std::uint8_t value;
};

// The word must match exactly, case included. Reading and writing use the same arrays, so the two
// directions cannot drift apart.
template <std::size_t N>
std::optional<std::uint8_t> named(const std::array<Named, N>& names, std::string_view word) {
    for (const Named& name : names) {
        if (name.word == word) {
            return name.value;
        }
    }
    return std::nullopt;
}

// A value that is not listed comes out as the first entry's word, without any sign of failure. A
// new value has to be in its array before it is sent.
template <std::size_t N>
std::string_view nameOf(const std::array<Named, N>& names, std::uint8_t value) {
    for (const Named& name : names) {
        if (name.value == value) {
            return name.word;
        }
    }
    return names.front().word;
}

// Only the styles whose table both sides can hold alike: the Mystic
// table's random wipes are not played over the network.
constexpr std::array<Named, 2> kStyles = {
    {{"default", static_cast<std::uint8_t>(TableStyle::Default)},
     {"holed", static_cast<std::uint8_t>(TableStyle::Holed)}}};
// The clock is looked up as a word and not parsed, so just these six settings exist on the wire:
// "match 7 default 2" is refused although 2 is a number.
constexpr std::array<Named, 6> kClocks = {
    {{"none", kNoTimeLimit}, {"1", 1}, {"3", 3}, {"5", 5}, {"7", 7}, {"10", 10}}};
constexpr std::array<Named, 4> kRefusals = {
    {{"code", static_cast<std::uint8_t>(Refusal::Code)},
     {"busy", static_cast<std::uint8_t>(Refusal::Busy)},
     {"version", static_cast<std::uint8_t>(Refusal::Version)},
     {"closed", static_cast<std::uint8_t>(Refusal::Closed)}}};
constexpr std::array<Named, 3> kSignals = {{{"ping", static_cast<std::uint8_t>(Signal::Ping)},
                                            {"abandon", static_cast<std::uint8_t>(Signal::Abandon)},
                                            {"bye", static_cast<std::uint8_t>(Signal::Bye)}}};
constexpr std::array<Named, 2> kMovers = {{{"green", static_cast<std::uint8_t>(Cell::Green)},
                                           {"red", static_cast<std::uint8_t>(Cell::Red)}}};

// The sizes are 5 x 5, 6 x 6 and 7 x 7. Only the form is judged; the opening line carries no size
// of its own to compare with.
bool isTable(std::string_view cells) {
    const bool squared = cells.size() == 25 || cells.size() == 36 || cells.size() == 49;
    return squared && std::all_of(cells.begin(), cells.end(), [](char c) {
               return c == 'g' || c == 'r' || c == '.' || c == '#';
           });
}

std::optional<PeerMessage> readGreeting(const std::vector<std::string_view>& w) {
    // The count comes first so that w[1] and w[2] exist. The version is settled before the rest is
    // looked at, so a greeting of another version is never taken for one of this.
    if (w.size() < 3 || w[1] != kProtocolVersion) {
        return std::nullopt;
    }
    if (w[2] == "challenge" && w.size() == 4 && isHex(w[3], kNonceDigits)) {
        return ChallengeMessage{std::string(w[3])};
    }
    // This is the longer greeting: "quellinor 1 join " takes 17 characters, the nonce 32, a space
    // 1 and the proof 64, in all 114 of the 160 allowed.
    if (w[2] == "join" && w.size() == 5 && isHex(w[3], kNonceDigits) && isHex(w[4], kProofDigits)) {
        return JoinMessage{std::string(w[3]), std::string(w[4])};
    }
    return std::nullopt;
}

std::optional<PeerMessage> readMatch(const std::vector<std::string_view>& w) {
    // The caller has made sure of four words. "match 6 holed 5" gives size 6, the holed table and
    // 5 minutes, while a size of 8 fails the range below.
    const std::optional<int> size = number(w[1]);
    const auto style = named(kStyles, w[2]);
    const auto clock = named(kClocks, w[3]);
    if (!size || *size < 5 || *size > 7 || !style || !clock) {
        return std::nullopt;
    }
    return MatchMessage{static_cast<std::uint8_t>(*size), static_cast<TableStyle>(*style), *clock};
}

std::optional<PeerMessage> readMove(const std::vector<std::string_view>& w) {
    const std::optional<RecordedStep> step = readStep(w[1]);
    // A record's notation can hold steps other than moves, and those are refused. Whether the move
    // is legal depends on the table, so that is left to playPeerMove.
    if (!step || step->kind != RecordedStep::Kind::Move || !isHex(w[2], kDigestDigits)) {
        return std::nullopt;
    }
    return MoveMessage{*step, std::string(w[2])};
}

std::optional<PeerMessage> readClock(const std::vector<std::string_view>& w) {
    // With two words only "clock out" is valid; "clock 5" is no message.
    if (w.size() == 2) {
        return w[1] == "out" ? std::optional<PeerMessage>(ClockMessage{true, 0, 0}) : std::nullopt;
    }
    const std::optional<int> minutes = number(w[1]);
    const std::optional<int> seconds = number(w[2]);
    // Minutes and seconds are checked separately, so "clock 10 59" passes and "clock 10 60" does
    // not. These limits also make the narrowing to bytes below lossless.
    if (w.size() != 3 || !minutes || !seconds || *minutes > 10 || *seconds > 59) {
        return std::nullopt;
    }
    return ClockMessage{false, static_cast<std::uint8_t>(*minutes),
                        static_cast<std::uint8_t>(*seconds)};
}

std::string greetingStart() {
    return "quellinor " + std::string(kProtocolVersion) + " ";
}

}  // namespace

// The verb and the count of words together choose the message, so a known verb with a word too
// many or too few falls through to nothing. The readers for match, move and clock index their
// words without checking and rely on the counts tested here.
std::optional<PeerMessage> readPeerMessage(std::string_view line) {
    const auto words = wordsOf(line);
    if (!words) {
        return std::nullopt;
    }
    const std::vector<std::string_view>& w = *words;
    const std::string_view verb = w[0];
    // Greetings differ in length, so they go to readGreeting before the split by count, and it
    // checks the count itself.
    if (verb == "quellinor") {
        return readGreeting(w);
    }
    if (verb == "clock" && (w.size() == 2 || w.size() == 3)) {
        return readClock(w);
    }
    if (w.size() == 1) {
        if (verb == "play") {
            return PlayMessage{};
        }
        if (const auto signal = named(kSignals, verb)) {
            return SignalMessage{static_cast<Signal>(*signal)};
        }
        return std::nullopt;
    }
    if (w.size() == 2) {
        if (verb == "welcome" && isHex(w[1], kProofDigits)) {
            return WelcomeMessage{std::string(w[1])};
        }
        // The word is looked up before the verb is tested, which does no harm: under any other
        // verb the result is dropped and the line is refused.
        if (const auto reason = named(kRefusals, w[1]); verb == "refused" && reason) {
            return RefusedMessage{static_cast<Refusal>(*reason)};
        }
        return std::nullopt;
    }
    if (w.size() == 3) {
        if (verb == "move") {
            return readMove(w);
        }
        if (const auto first = named(kMovers, w[1]); verb == "opening" && first && isTable(w[2])) {
            return OpeningMessage{static_cast<Cell>(*first), std::string(w[2])};
        }
        return std::nullopt;
    }
    if (w.size() == 4 && verb == "match") {
        return readMatch(w);
    }
    return std::nullopt;
}

// std::visit picks the overload for the message held, so a new kind in PeerMessage does not
// compile until it has one here. The fields are written as they stand, without the reader's
// checks, and the line feed is added once for all kinds.
std::string peerLine(const PeerMessage& message) {
    struct Writer {
        std::string operator()(const ChallengeMessage& m) const {
            return greetingStart() + "challenge " + m.hostNonce;
        }
        std::string operator()(const JoinMessage& m) const {
            return greetingStart() + "join " + m.guestNonce + " " + m.proof;
        }
        std::string operator()(const WelcomeMessage& m) const { return "welcome " + m.proof; }
        std::string operator()(const RefusedMessage& m) const {
            return "refused " + std::string(nameOf(kRefusals, static_cast<std::uint8_t>(m.reason)));
        }
        std::string operator()(const MatchMessage& m) const {
            // std::to_string takes the byte as an integer, so size 7 is written as the digit 7 and
            // not as the character with code 7.
            return "match " + std::to_string(m.tableSize) + " " +
                   std::string(nameOf(kStyles, static_cast<std::uint8_t>(m.style))) + " " +
                   std::string(nameOf(kClocks, m.timeSetting));
        }
        std::string operator()(const OpeningMessage& m) const {
            return "opening " +
                   std::string(nameOf(kMovers, static_cast<std::uint8_t>(m.firstMover))) + " " +
                   m.cells;
        }
        std::string operator()(const MoveMessage& m) const {
            return "move " + stepText(m.step) + " " + m.digest;
        }
        std::string operator()(const PlayMessage&) const { return "play"; }
        std::string operator()(const ClockMessage& m) const {
            // When the time is out, the minutes and seconds are left unsent, and readClock gives
            // both back as 0.
            return m.out ? std::string("clock out")
                         : "clock " + std::to_string(m.minutes) + " " + std::to_string(m.seconds);
        }
        std::string operator()(const SignalMessage& m) const {
            return std::string(nameOf(kSignals, static_cast<std::uint8_t>(m.signal)));
        }
    };
    return std::visit(Writer{}, message) + "\n";
}

}  // namespace match
