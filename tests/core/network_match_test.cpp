// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/network_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/frame_tick.h"
#include "match/hint.h"
#include "match/match_keeping.h"
#include "match/peer_moves.h"
#include "match/table_exchange.h"
#include "match/take_back.h"
#include "match/turn_controller.h"
#include "tests/support/recording_frontend.h"

namespace {

using match::Cell;
using match::NetworkConversation;
using match::NetworkEvent;
using Role = match::NetworkConversation::Role;
using testing_support::TestGame;

// Plays both ends of a networked match in one process, with no connection between them. Pair holds
// a game and a conversation for each side and hands the lines one side produces straight to the
// other, cutting the closing line feed that hear does not expect. Joining starts from the host's
// greeting; the guest's answer admits it, the host then begins the match and its lines fill the
// guest's table. The tests compare the events both sides report and check that the two games hold
// the same board, history and clock.
std::string withoutFeed(const std::string& line) {
    return line.substr(0, line.size() - 1);
}

// Two tables, as two programs would hold them, and the lines between them
// handed over at once.
struct Pair {
    // A guestCode other than the host's 424242 gives a pair that is refused on joining.
    explicit Pair(const std::string& guestCode = "424242")
        : host(Role::Host, "424242"), guest(Role::Guest, guestCode) {
        hostTable.game.settings.tableSize = 6;
        // Hard differs from the TwoPlayers mode a hosted match runs in, so a test can tell the
        // mode in play from the one kept in ownSettings.
        hostTable.game.settings.gameMode = match::GameMode::Hard;
    }

    // The guest hears lines, and the host what the guest answers.
    std::vector<NetworkEvent> toGuest(const std::vector<std::string>& lines) {
        // This list is local because calls nest: the guest's reply goes to toHost, which on
        // admission calls toGuest again. The outer call returns only the events of its own lines;
        // the nested ones land in guestEvents.
        std::vector<NetworkEvent> events;
        for (const std::string& line : lines) {
            const match::Heard heard = guest.hear(guestTable.game, withoutFeed(line));
            events.push_back(heard.event);
            for (const std::string& reply : heard.replies) {
                // Only replies the guest gives inside toGuest are recorded here. A test that calls
                // toHost itself gets the event as the return value, and hostEvents does not grow.
                hostEvents.push_back(toHost(reply));
            }
        }
        return events;
    }
    NetworkEvent toHost(const std::string& line) {
        const match::Heard heard = host.hear(hostTable.game, withoutFeed(line));
        if (heard.event == NetworkEvent::Admitted) {
            // The match must begin before hostMatchLines is called, since those lines describe the
            // match in this game.
            match::beginHostedMatch(hostTable.game);
            // The conversation's own replies go first and the table's lines after them, so the
            // guest hears the answer to its join before any match line.
            std::vector<std::string> lines = heard.replies;
            for (const std::string& more : match::hostMatchLines(hostTable.game)) {
                lines.push_back(more);
            }
            guestEvents = toGuest(lines);
        }
        return heard.event;
    }
    // One greeting sets off the whole exchange; when join returns, the guest is either seated or
    // refused.
    void join() { toGuest({host.greeting()}); }

    // A move made by clicks on a table, and its line.
    static void clicks(TestGame& table, int fx, int fy, int tx, int ty) {
        // Cells count from 1 and are 80 pixels wide, so this aims at the middle of a cell: column
        // 1 gives 40 and column 6 gives 440.
        match::boardClicked(table.game, 80 * fx - 40, 80 * fy - 40);
        match::boardClicked(table.game, 80 * tx - 40, 80 * ty - 40);
    }
    static std::string click(TestGame& table, int fx, int fy, int tx, int ty) {
        clicks(table, fx, fy, tx, ty);
        const auto steps = table.game.history.playedSteps();
        EXPECT_FALSE(steps.empty());
        // EXPECT_FALSE does not stop the test, so the empty case is handled here too; back() on an
        // empty list would be undefined. If the clicks made no move, the last step is an older
        // one.
        return steps.empty() ? std::string() : match::ownMoveLine(table.game, steps.back());
    }

    // The tables start at different sizes, 6 and 5, so equal sizes after joining show that the
    // host's was carried over.
    TestGame hostTable{6};
    TestGame guestTable{5};
    NetworkConversation host;
    NetworkConversation guest;
    std::vector<NetworkEvent> hostEvents;
    std::vector<NetworkEvent> guestEvents;
};

TEST(NetworkMatch, TheRightCodeSeatsTheGuestOnTheHostsTable) {
    Pair pair;
    pair.join();
    // An ASSERT, because guestEvents is filled only on admission and the next line calls back() on
    // it.
    ASSERT_EQ(pair.hostEvents, std::vector<NetworkEvent>{NetworkEvent::Admitted});
    EXPECT_EQ(pair.guestEvents.back(), NetworkEvent::CaughtUp);
    const match::Game& host = pair.hostTable.game;
    const match::Game& guest = pair.guestTable.game;
    EXPECT_EQ(guest.settings.tableSize, 6);
    EXPECT_EQ(guest.board, host.board);
    EXPECT_EQ(guest.state.turnPhase, host.state.turnPhase);
    // peerColour is the colour of the other side: the guest plays red and the host green.
    EXPECT_EQ(host.peerColour, Cell::Red);
    EXPECT_EQ(guest.peerColour, Cell::Green);
    // The host plays a friend, not the computer its settings name; those
    // settings are what its settings file keeps.
    EXPECT_EQ(host.settings.gameMode, match::GameMode::TwoPlayers);
    EXPECT_EQ(host.ownSettings.gameMode, match::GameMode::Hard);
}

TEST(NetworkMatch, AWrongCodeIsRefusedOnEitherSide) {
    Pair pair("424243");
    pair.join();
    EXPECT_EQ(pair.hostEvents, std::vector<NetworkEvent>{NetworkEvent::WrongCode});
    EXPECT_FALSE(pair.hostTable.game.state.matchRunning);
    EXPECT_FALSE(pair.guestTable.game.state.matchRunning);

    // A host that does not know the code cannot pass itself off as the one.
    NetworkConversation guest(Role::Guest, "424242");
    TestGame table;
    // The test writes this challenge itself, in the right form with a nonce of 32 digits, so the
    // guest answers it with its one reply.
    const std::string challenge = "quellinor 1 challenge " + std::string(32, 'c');
    ASSERT_EQ(guest.hear(table.game, challenge).replies.size(), 1u);
    // The proof has the right length and digits, so it is turned down for its value and not for
    // its form.
    EXPECT_EQ(guest.hear(table.game, "welcome " + std::string(64, 'e')).event,
              NetworkEvent::HostUnproven);
    EXPECT_FALSE(guest.admitted());
}

TEST(NetworkMatch, MovesCrossBothWaysAndAreCheckedByTheRules) {
    Pair pair;
    pair.join();
    match::Game& host = pair.hostTable.game;
    match::Game& guest = pair.guestTable.game;
    // Either colour may begin. If red does, it moves first here, so that green is to move from
    // this point on in both cases.
    if (match::colourToMove(host) == Cell::Red) {
        EXPECT_EQ(pair.toHost(pair.click(pair.guestTable, 6, 1, 5, 2)), NetworkEvent::PeerMoved);
    }
    // Green's balls do not answer the guest's clicks, nor red's the host's.
    const match::Board before = guest.board;
    Pair::clicks(pair.guestTable, 1, 1, 2, 2);
    EXPECT_EQ(guest.board, before);

    EXPECT_EQ(pair.toGuest({pair.click(pair.hostTable, 1, 1, 2, 2)}),
              std::vector<NetworkEvent>{NetworkEvent::PeerMoved});
    EXPECT_EQ(guest.board, host.board);
    // A move out of turn, one the rules refuse and one to another table
    // change nothing.
    const std::string digest = match::positionDigest(host.board, 6);
    EXPECT_EQ(pair.toGuest({"move 2-2c3 " + digest + "\n"}).front(), NetworkEvent::Unexpected);
    // b2 holds the green ball just placed, but it is red's turn.
    EXPECT_EQ(pair.toGuest({"move b2-c3 " + digest + "\n"}).front(), NetworkEvent::IllegalMove);
    // a1 is still green's after the copy to b2, and the guest may move only red.
    EXPECT_EQ(pair.toHost("move a1-b1 " + digest + "\n"), NetworkEvent::IllegalMove);
    // The move itself is legal, but its digest is that of the table before it, while a real line
    // is written once the move is on the sender's table.
    EXPECT_EQ(pair.toHost("move f1-e1 " + digest + "\n"), NetworkEvent::Desynchronised);
    EXPECT_EQ(guest.board, host.board);
    // A jump of two cells, from f1 to d1. It is accepted because the refused lines left both the
    // board and red's turn as they were.
    EXPECT_EQ(pair.toHost(pair.click(pair.guestTable, 6, 1, 4, 1)), NetworkEvent::PeerMoved);
    EXPECT_EQ(guest.board, host.board);
    EXPECT_EQ(host.history.playedSteps(), guest.history.playedSteps());

    // No hint from the search and no taking back against a friend.
    for (match::Game* table : {&host, &guest}) {
        const match::Board now = table->board;
        match::askForHint(*table);
        EXPECT_FALSE(table->hint.thinking);
        match::takeBackMove(*table);
        EXPECT_EQ(table->board, now);
    }
}

TEST(NetworkMatch, AGuestComingBackFindsTheSameTable) {
    Pair pair;
    pair.join();
    match::Game& host = pair.hostTable.game;
    if (match::colourToMove(host) == Cell::Red) {
        pair.toHost(pair.click(pair.guestTable, 6, 1, 5, 2));
    }
    pair.toGuest({pair.click(pair.hostTable, 1, 1, 2, 2)});
    // A jump, so the history to be sent again holds more than copies.
    pair.toHost(pair.click(pair.guestTable, 1, 6, 3, 4));

    // A guest started again, with the same code: a new connection, a table
    // that knew nothing.
    TestGame restarted(7);
    NetworkConversation guest(Role::Guest, "424242");
    // Only the conversation is new; the match itself lives in the host's game, which is passed to
    // hear below.
    NetworkConversation hostAgain(Role::Host, "424242");
    const match::Heard join = guest.hear(restarted.game, withoutFeed(hostAgain.greeting()));
    const match::Heard admitted = hostAgain.hear(host, withoutFeed(join.replies.front()));
    ASSERT_EQ(admitted.event, NetworkEvent::Admitted);
    std::vector<std::string> lines = admitted.replies;
    // Unlike in Pair::toHost, beginHostedMatch is not called: the match is already under way, and
    // these lines alone must bring the guest the table and the moves played.
    for (const std::string& line : match::hostMatchLines(host)) {
        lines.push_back(line);
    }
    for (const std::string& line : lines) {
        EXPECT_NE(guest.hear(restarted.game, withoutFeed(line)).event, NetworkEvent::Unexpected)
            << line;
    }
    EXPECT_TRUE(guest.playing());
    EXPECT_EQ(restarted.game.board, host.board);
    EXPECT_EQ(restarted.game.history.playedSteps(), host.history.playedSteps());
    EXPECT_EQ(match::colourToMove(restarted.game), match::colourToMove(host));
}

TEST(NetworkMatch, TheGuestShowsTheHostsClockAndLeavesWithItsOwnSettings) {
    Pair pair;
    // Set before joining, because the guest learns the time from the lines sent on admission.
    pair.hostTable.game.settings.timeSetting = 3;
    pair.join();
    match::Game& guest = pair.guestTable.game;
    const match::Settings own = guest.ownSettings;
    ASSERT_EQ(guest.settings.timeSetting, 3);
    // The host below gets the same mark and its clock does run, so the guest's clock stands
    // because it is the guest's.
    guest.state.boardTouched = true;
    for (int i = 0; i < 100; ++i) {
        match::frameTick(guest);
    }
    EXPECT_EQ(guest.state.clockMinutes, 3);  // the guest's own clock stands
    pair.toGuest({"clock 2 41\n"});
    EXPECT_EQ(guest.state.clockMinutes, 2);
    EXPECT_EQ(pair.guestTable.frontend.clock.second, "41");
    pair.toGuest({"clock out\n"});
    match::frameTick(guest);
    EXPECT_TRUE(guest.state.matchOver);

    // The host's clock runs, and waits while its guest is away.
    match::Game& host = pair.hostTable.game;
    host.state.boardTouched = true;
    const double seconds = host.state.clockSeconds;
    host.peerAway = true;
    match::frameTick(host);
    // Exact equality is meant here: a waiting clock must not change by even a fraction of a
    // second.
    EXPECT_EQ(host.state.clockSeconds, seconds);
    host.peerAway = false;
    match::frameTick(host);
    EXPECT_NE(host.state.clockSeconds, seconds);

    match::leaveNetworkMatch(guest);
    EXPECT_EQ(guest.peerColour, Cell::Empty);
    // During the match settings.tableSize was the host's 6; leaving puts the guest's own size
    // back.
    EXPECT_EQ(guest.settings.tableSize, own.tableSize);
}

}  // namespace
