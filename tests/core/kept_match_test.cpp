// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/kept_match.h"
#include "match/match_resume.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/frame_tick.h"
#include "match/match_flow.h"
#include "match/match_keeping.h"
#include "match/take_back.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::GameMode;
using match::TableStyle;
using testing_support::MatchFixture;

// A match started through startMatch with the given settings. They are written before the start,
// since the fixture's own constructor takes only size and mode.
struct Played : MatchFixture {
    Played(int size, GameMode mode, TableStyle style, int minutes) : MatchFixture(size, mode) {
        game.settings.tableStyle = style;
        game.settings.timeSetting = static_cast<std::uint8_t>(minutes);
        // Green has to open, because the click sequences in the tests begin with green's ball on
        // (1, 1).
        game.state.redStartsNext = false;
        match::startMatch(game);
    }
    void tick(int times) {
        for (int i = 0; i < times; ++i) {
            match::frameTick(game);
        }
    }
};

// A game at the start screen with the kept match's settings, the match then
// put back.
struct Resumed : testing_support::TestGame {
    // The table is built with the kept size and style, and the kept settings are in place before
    // the match is put back into it.
    explicit Resumed(const match::KeptMatch& kept) : TestGame(kept.tableSize, kept.tableStyle) {
        game.settings = match::settingsOfKeptMatch(game.settings, kept);
        match::resumeKeptMatch(game, kept);
    }
};

// Only the steps of the record are formatted; its other part is left empty, so two games compare
// equal when their moves do, whatever else their records would hold.
std::string steps(const match::Game& game) {
    return match::formatRecord({{}, match::recordOfMatch(game, "", match::MatchLeft::Ended).steps});
}

struct Case {
    const char* name;
    int size;
    GameMode mode;
    TableStyle style;
    int minutes;
    // Brings the started match to the moment at which it is kept.
    std::function<void(Played&)> play;
};

TEST(KeptMatch, ComesBackAsItWasLeftAndPlaysOnAlike) {
    const Case cases[] = {
        {"two players on a Holed table, after a take-back", 6, GameMode::TwoPlayers,
         TableStyle::Holed, 50,
         [](Played& f) {
             f.click(1, 1);
             f.click(1, 3);
             f.click(6, 1);
             f.click(5, 2);
             f.click(1, 6);
             f.click(2, 5);
             match::takeBackMove(f.game);
         }},
        {"a Mystic table that wiped a cell", 5, GameMode::TwoPlayers, TableStyle::Mystic, 50,
         [](Played& f) {
             f.click(1, 1);
             f.click(2, 2);
             // The ticks follow a move because a Mystic table gives the tick nothing to do before
             // the first click.
             f.tick(110);
         }},
        {"a timed match with its clock run down", 5, GameMode::TwoPlayers, TableStyle::Default, 3,
         [](Played& f) {
             f.click(1, 1);
             f.click(2, 1);
             f.tick(300);
         }},
        {"green stopped", 5, GameMode::TwoPlayers, TableStyle::Default, 50,
         [](Played& f) {
             // Red fills the table, then one cell goes to green and one is emptied. A ball reaches
             // two cells at most and the gap at (5, 5) is four away from (1, 1), so green cannot
             // move while red still can.
             for (int x = 1; x <= 5; ++x) {
                 for (int y = 1; y <= 5; ++y) {
                     f.game.board.set(x, y, Cell::Red);
                 }
             }
             f.game.board.set(1, 1, Cell::Green);
             f.game.board.set(5, 5, Cell::Empty);
             f.tick(3);
             // The cells were set directly and not by clicks, so the step is recorded by hand
             // before the match is kept.
             match::recordStep(f.game, match::Step::PlayerMove);
         }},
        {"in the middle of the computer's move", 7, GameMode::Hard, TableStyle::Default, 50,
         [](Played& f) {
             f.click(1, 1);
             f.click(2, 2);
             f.tick(2);
             // Two ticks may leave the computer still thinking or already moving its ball; either
             // counts as the middle of its move.
             ASSERT_TRUE(f.game.state.computerMoving || f.game.state.computerThinking);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Played played(c.size, c.mode, c.style, c.minutes);
        c.play(played);
        const match::KeptMatch kept = match::keepMatch(played.game);
        const std::string text = match::formatKeptMatch(kept);
        const std::optional<match::KeptMatch> read = match::parseKeptMatch(text);
        ASSERT_TRUE(read) << text;
        // Checks the text form by itself, before any game is built from it: writing and reading
        // back must lose no field that the comparison covers.
        EXPECT_EQ(*read, kept) << text;

        // Built from the parsed copy and not from the kept one, so the checks below cover the
        // whole way through the text.
        Resumed resumed(*read);
        const match::Game& back = resumed.game;
        // The current index picks the position to come back to, which need not be the last one in
        // the list.
        EXPECT_EQ(back.board, kept.positions[kept.current].board);
        EXPECT_EQ(back.settings.tableStyle, c.style);
        EXPECT_EQ(back.state.clockMinutes, played.game.state.clockMinutes);
        EXPECT_EQ(back.state.clockSeconds, played.game.state.clockSeconds);
        EXPECT_EQ(back.state.greenStopped, played.game.state.greenStopped);
        EXPECT_EQ(back.state.redStartsNext, played.game.state.redStartsNext);
        EXPECT_EQ(steps(back), steps(played.game));
        EXPECT_TRUE(match::matchInPlay(back));
    }
}

TEST(KeptMatch, TheComputerIsAskedAgainAndATakeBackStillWorks) {
    Played played(7, GameMode::Hard, TableStyle::Default, 50);
    played.click(1, 1);
    played.click(2, 2);
    played.tick(2);
    Resumed resumed(match::keepMatch(played.game));
    // Ticks until the computer is idle and its ball has landed. The bound of 40 keeps a computer
    // that was never asked again from hanging the test; the step count below then fails.
    for (int i = 0;
         i < 40 && !(resumed.game.state.computerIdle && !resumed.game.state.computerMoving); ++i) {
        match::frameTick(resumed.game);
    }
    // Only the length is compared, as the computer may choose another move than g1-f2. Each step
    // takes six characters with its line end, so 12 means two steps, green's and red's.
    EXPECT_EQ(steps(resumed.game).size(), std::string("a1-b2\ng1-f2\n").size())
        << "red answered: " << steps(resumed.game);
    // One take-back undoes both red's answer and green's copy, which is why the opening position
    // is expected.
    match::takeBackMove(resumed.game);
    EXPECT_EQ(resumed.game.board, played.game.history.positions().front().board);
}

// The computer's last move stays framed while green's answer is awaited:
// the pause dialog and a restart draw the table afresh, and the frame comes
// back with it; the human's next click takes it away, as after any move.
TEST(KeptMatch, TheComputersLastMoveIsFramedAgainAfterAPauseAndARestart) {
    Played played(7, GameMode::Easy, TableStyle::Default, 50);
    played.click(1, 1);
    played.click(2, 2);
    // The first tick gets the answer going; the loop then ticks for as long as the ball is moving.
    played.tick(1);
    for (int i = 0; i < 40 && played.game.state.computerMoving; ++i) {
        played.tick(1);
    }
    ASSERT_FALSE(played.game.state.computersTurn());
    // The landing cell is read once and captured by value, so the same cell is looked at in the
    // played game and in the resumed one.
    const int x = played.game.state.computerToX;
    const int y = played.game.state.computerToY;
    const auto framed = [x, y](const match::Game& game) {
        // Cells are 80 pixels wide, so this is the pixel one step inside the cell's top left
        // corner: cell (6, 2) gives (401, 81).
        return game.canvas.pixel(80 * (x - 1) + 1, 80 * (y - 1) + 1) == testing_support::kRedFrame;
    };
    ASSERT_TRUE(framed(played.game));

    const auto pauseAndPlayOn = [](match::Game& game) {
        match::pauseMatch(game);
        match::pauseShown(game);
        // Shows that the table really was cleared, so that a frame seen after resuming has been
        // drawn again and is not left over.
        ASSERT_EQ(game.canvas.pixel(1, 1), render::kBoardBackground) << "the bare table";
        match::resumeMatch(game);
    };
    pauseAndPlayOn(played.game);
    EXPECT_TRUE(framed(played.game)) << "after a pause";

    Resumed resumed(match::keepMatch(played.game));
    pauseAndPlayOn(resumed.game);
    EXPECT_TRUE(framed(resumed.game)) << "after a restart";
    // boardClicked takes pixels where the fixture's click takes cells: 80 * 7 - 40 = 520 is the
    // centre of the seventh column and row.
    match::boardClicked(resumed.game, 80 * 7 - 40, 80 * 7 - 40);  // green's ball on (7, 7)
    EXPECT_FALSE(framed(resumed.game)) << "the next click takes it away";
}

TEST(KeptMatch, AnythingButWhatWasWrittenIsRefused) {
    Played played(5, GameMode::TwoPlayers, TableStyle::Mystic, 50);
    played.click(1, 1);
    played.click(2, 2);
    played.tick(110);
    const std::string text = match::formatKeptMatch(match::keepMatch(played.game));
    // The unchanged text has to be accepted first, or the refusals below would prove nothing.
    ASSERT_TRUE(match::parseKeptMatch(text));
    // Tries every shorter beginning, from the empty text to the one that lacks only the last
    // character.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_FALSE(match::parseKeptMatch(text.substr(0, length))) << "cut at " << length;
    }
    // Changes the first occurrence only, in a fresh copy. The searched text must be present:
    // replace throws when given npos, and the check before it names the missing piece.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        const auto at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return changed.replace(at, from.size(), to);
    };
    // Each pair spoils one spot of a good text, so a refusal can be put down to that spot.
    // "current 9" puts a 9 before the index that stands there, turning 1 into 91, and "board GG"
    // makes the board one cell too long.
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"kept match 1", "kept match 2"},
             {"size 5", "size 9"},
             {"mode 1", "mode 7"},
             {"time 50", "time 30"},
             {"style 3", "style 0"},
             {"current ", "current 9"},
             {"board G", "board X"},
             {"board G", "board GG"},
             {"position 0 1", "position 0 2"},
             {"step a1-b2", "step a1-a1"},
             {"clock 50 0", "clock 50 nan"},
             {"\nend\n", "\nend\nmore\n"}}) {
        EXPECT_FALSE(match::parseKeptMatch(edited(from, to))) << from << " -> " << to;
    }
}

}  // namespace
