// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/network/network_play.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "match/join_code.h"
#include "match/peer_message.h"
#include "tests/support/recording_frontend.h"

namespace {

// A host on a free port of the loopback, with what it tells the player.
struct Hosting {
    // Verbs run at once on the table's game, and what the host says is kept in told. Port 0 lets
    // the system choose, so clients must ask play.port() for the real number.
    Hosting()
        : play(
              table.game, [this](const shell::GameVerb& verb) { verb(table.game); },
              [this](const QString& line) { told.push_back(line); }, [] {}) {
        EXPECT_TRUE(play.host(0));
    }

    // A client that connects and answers the challenge with the code given.
    std::unique_ptr<QTcpSocket> knock(const std::string& code) {
        // Waits for the challenge but not for the host's verdict. The reply is queued here and
        // goes out as events are handled, so the caller keeps the returned socket alive and reads
        // the verdict with answerOf.
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QStringLiteral("127.0.0.1"), play.port());
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket->canReadLine(); }, 5000));
        const QByteArray challenge = socket->readLine().trimmed();
        // The host's nonce is the fourth word. A shorter challenge gives an empty nonce here, not
        // an access out of range.
        const std::string hostNonce = challenge.split(' ').value(3).toStdString();
        const std::string guestNonce = match::newNonce();
        // The proof is made from the code and both nonces, so the guest's own nonce is sent beside
        // it.
        socket->write(match::peerLine(match::JoinMessage{
                                          guestNonce, match::joinProof(code, match::Prover::Guest,
                                                                       hostNonce, guestNonce)})
                          .c_str());
        return socket;
    }

    // Declared before play, because play's callbacks refer to table and told: both are built first
    // and destroyed last.
    testing_support::TestGame table;
    std::vector<QString> told;
    shell::NetworkPlay play;
};

// The next line the host sends; nothing once it has waited 5 s.
QByteArray answerOf(QTcpSocket& socket) {
    if (!QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000)) {
        return {};
    }
    return socket.readLine().trimmed();
}

TEST(NetworkPlay, WrongCodesAreAnsweredLateAndAFewCloseHosting) {
    Hosting hosting;
    // Falls back to "000001" in the one case where the host's own code is "000000", so the guess
    // is wrong on each run.
    const std::string wrong = hosting.play.joinCode() == "000000" ? "000001" : "000000";
    QElapsedTimer clock;
    clock.start();
    // Holding the sockets keeps the five links open together until their answers are read.
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    for (int i = 0; i < 5; ++i) {
        strangers.push_back(hosting.knock(wrong));
    }
    for (auto& stranger : strangers) {
        EXPECT_EQ(answerOf(*stranger), QByteArray("refused code"));
    }
    // Counted in milliseconds from before the first knock to after the last refusal.
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_FALSE(hosting.table.game.state.matchRunning);
    ASSERT_FALSE(hosting.told.empty());
    EXPECT_TRUE(hosting.told.back().startsWith(QStringLiteral("Too many wrong join codes")));

    // Now not even the right code gets in.
    QTcpSocket late;
    // Refused outright or accepted and then dropped, the socket ends unconnected either way.
    late.connectToHost(QStringLiteral("127.0.0.1"), hosting.play.port());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return late.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_FALSE(hosting.table.game.state.matchRunning);
}

TEST(NetworkPlay, TheRightCodeBeginsTheMatchAndALongLineEndsOnlyItsOwnLink) {
    Hosting hosting;
    auto guest = hosting.knock(hosting.play.joinCode());
    EXPECT_TRUE(answerOf(*guest).startsWith("welcome "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return hosting.table.game.state.matchRunning; }, 5000));
    EXPECT_EQ(hosting.table.game.peerColour, match::Cell::Red);

    QTcpSocket stranger;
    stranger.connectToHost(QStringLiteral("127.0.0.1"), hosting.play.port());
    ASSERT_TRUE(stranger.waitForConnected(5000));
    // One byte over the limit and no line end, so the host has to act on the length alone.
    stranger.write(QByteArray(static_cast<int>(match::kLongestPeerLine) + 1, 'm'));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return stranger.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(guest->state(), QAbstractSocket::ConnectedState);
    // A second guest with the right code finds the seat taken.
    auto second = hosting.knock(hosting.play.joinCode());
    EXPECT_EQ(answerOf(*second), QByteArray("refused busy"));
}

}  // namespace
