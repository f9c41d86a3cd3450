// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "match/board.h"
#include "match/join_code.h"
#include "match/peer_message.h"
#include "match/sha256.h"
#include "match/table_exchange.h"

namespace {

using match::PeerMessage;

// Checks the text that a networked match is built on, with no conversation or connection involved.
// Peer lines are read into messages and written back, and lines out of form or range must be
// refused. The hash functions are held against known results, since the join proofs and digests
// that appear in those lines are only useful if both programs compute the same text. The last
// tests cover the proofs made from a join code and the text and digest of a table.
const std::string kNonce(32, 'a');
// Right in length and digits only, which is enough here: readPeerMessage sees a single line and no
// join code, so it cannot judge whether a proof is true.
const std::string kProof(64, '0');

TEST(PeerMessage, ReadsEveryGoodLineAndWritesItBackAsItCame) {
    // The opening lines hold one character per cell: 5 + 15 + 5 = 25 for a 5 x 5 table and 36 for
    // a 6 x 6 one. The clock lines include both ends of the range, 10 0 and 0 59.
    const std::string good[] = {
        "quellinor 1 challenge " + kNonce,
        "quellinor 1 join " + kNonce + " " + kProof,
        "welcome " + kProof,
        "refused code",
        "refused busy",
        "refused version",
        "refused closed",
        "match 5 default none",
        "match 7 holed 10",
        "opening red g...r" + std::string(15, '.') + "r...g",
        "opening green " + std::string(36, '#'),
        "move b2-c3 0123456789abcdef",
        "move a1-c3 ffffffffffffffff",
        "play",
        "clock 10 0",
        "clock 0 59",
        "clock out",
        "ping",
        "abandon",
        "bye",
    };
    for (const std::string& line : good) {
        const std::optional<PeerMessage> message = match::readPeerMessage(line);
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(message.has_value()) << line;
        // The reader takes a line without its line feed and the writer adds one, so a received
        // line must be cut before it is read.
        EXPECT_EQ(match::peerLine(*message), line + "\n");
    }
}

TEST(PeerMessage, RefusesEveryLineOutOfFormOrRange) {
    // Many entries are one step away from a good line, so that each tests one rule: 11 minutes, 60
    // seconds, size 8. An opening of 24 cells fits no table, while 24 dots and an x have the right
    // length but a wrong character.
    const std::string bad[] = {
        "",
        " ping",
        "ping ",
        "ping  ",
        "PING",
        "ping\r",
        "ping\t",
        "pi\x01ng",
        "quellinor 2 challenge " + kNonce,        // another version
        "quellinor 1 challenge " + kNonce + "0",  // a nonce too long
        "quellinor 1 challenge " + std::string(32, 'A'),
        "quellinor 1 join " + kNonce,
        "welcome " + std::string(63, '0'),
        "refused money",
        "match 8 default none",
        "match 4 default none",
        "match 07 default none",
        "match 6 mystic none",
        "match 6 default 2",
        "match 6 default",
        "opening blue " + std::string(25, '.'),
        "opening green " + std::string(24, '.'),
        "opening green " + std::string(24, '.') + "x",
        "move b2-c3",
        "move b2-e5 0123456789abcdef",  // three cells away
        "move b2-b2 0123456789abcdef",
        "move b2-h8 0123456789abcdef",  // beyond the largest table
        "move x d4 0123456789abcdef",   // a wipe is no move
        "move b2-c3 0123456789ABCDEF",
        "move b2-c3 0123456789abcde",
        "clock 11 0",
        "clock 5 60",
        "clock -1 0",
        "clock 5",
        "play now",
        "move " + std::string(200, 'a'),
        std::string(match::kLongestPeerLine + 1, 'p'),
    };
    for (const std::string& line : bad) {
        EXPECT_FALSE(match::readPeerMessage(line).has_value()) << line;
    }
}

TEST(Sha256, MatchesThePublishedVectors) {
    EXPECT_EQ(match::hexText(match::sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(match::hexText(match::sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first padded block.
    EXPECT_EQ(
        match::hexText(match::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
        "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes fill exactly 15625 blocks of 64, so the padding and the length take a block
    // of their own.
    EXPECT_EQ(match::hexText(match::sha256(std::string(1000000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // RFC 4231, test cases 2 and 6 (a key longer than a block).
    EXPECT_EQ(match::hexText(match::hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(
        match::hexText(match::hmacSha256(std::string(131, '\xaa'),
                                         "Test Using Larger Than Block-Size Key - Hash Key First")),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(JoinCode, ProofsDependOnTheCodeBothNoncesAndTheSide) {
    const std::string host(32, '1');
    const std::string guest(32, '2');
    // The reference proof; each of the three comparisons below changes one thing about it.
    const std::string proof = match::joinProof("123456", match::Prover::Guest, host, guest);
    EXPECT_EQ(proof.size(), match::kProofDigits);
    EXPECT_NE(proof, match::joinProof("123457", match::Prover::Guest, host, guest));
    // With the side in the proof, a host that merely sent the guest's proof back would not match.
    EXPECT_NE(proof, match::joinProof("123456", match::Prover::Host, host, guest));
    // Swapping the nonces must change the proof, so both programs have to pass the host's first.
    EXPECT_NE(proof, match::joinProof("123456", match::Prover::Guest, guest, host));
    EXPECT_TRUE(
        match::sameProof(proof, match::joinProof("123456", match::Prover::Guest, host, guest)));
    // Proofs of unequal length, 64 digits against 63, must compare as different.
    EXPECT_FALSE(match::sameProof(proof, proof.substr(1)));

    const std::string code = match::newJoinCode();
    EXPECT_TRUE(match::isJoinCode(code)) << code;
    EXPECT_FALSE(match::isJoinCode("12345"));
    EXPECT_FALSE(match::isJoinCode("12345a"));
    EXPECT_NE(match::newNonce(), match::newNonce());
}

TEST(TableText, GoesBothWaysAndTheDigestTellsTablesApart) {
    match::Board board;
    board.reset(5);
    board.set(1, 1, match::Cell::Green);
    board.set(5, 1, match::Cell::Red);
    board.set(3, 2, match::Cell::Blocked);
    const std::string text = match::tableText(board, 5);
    // Rows follow one another from the top, so the cell at x, y is at index 5 * (y - 1) + x - 1:
    // red at 5, 1 is at index 4 and the hole at 3, 2 at index 7.
    EXPECT_EQ(text, "g...r..#.................");
    EXPECT_EQ(match::readTableText(text, 5), board);
    EXPECT_FALSE(match::readTableText(text, 6).has_value());
    // Dropping one character and adding another keeps the length at 25, so it is the x that is
    // refused.
    EXPECT_FALSE(match::readTableText(text.substr(1) + "x", 5).has_value());

    // Taken before the board changes below, where a single added ball must give another digest.
    const std::string digest = match::positionDigest(board, 5);
    EXPECT_EQ(digest.size(), match::kDigestDigits);
    board.set(2, 2, match::Cell::Red);
    EXPECT_NE(match::positionDigest(board, 5), digest);
}

}  // namespace
