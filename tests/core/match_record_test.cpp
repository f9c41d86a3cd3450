// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "match/frame_tick.h"
#include "match/match_keeping.h"
#include "match/match_record.h"
#include "match/match_statistics.h"
#include "match/take_back.h"
#include "tests/support/match_fixture.h"

namespace {

using match::MatchRecord;
using match::RecordedStep;

// Headers and steps are both ordered lists, and the tests rely on that order: the expected text
// lists the headers as they stand here, and a later test erases "red" by its position. A cell is
// {column, row}, so {7, 1} to {5, 3} is written g1-e3. A wipe has one cell only, held as both ends
// of the step.
MatchRecord sample() {
    return {{{"date", "2026-12-15 09:30"},
             {"green", "human"},
             {"red", "Normal"},
             {"size", "7"},
             {"style", "Mystic"},
             {"holes", "none"},
             {"result", "green"},
             {"points", "30-19"},
             {"clock", "untimed"}},
            {{RecordedStep::Kind::Move, {1, 1}, {2, 2}},
             {RecordedStep::Kind::Move, {7, 1}, {5, 3}},
             {RecordedStep::Kind::Wipe, {4, 4}, {4, 4}},
             {RecordedStep::Kind::Move, {7, 7}, {7, 6}}}};
}

TEST(MatchRecord, ItsTextReadsAsAPersonWritesItAndComesBackTheSame) {
    const std::string text = match::formatRecord(sample());
    EXPECT_EQ(text,
              "# date: 2026-12-15 09:30\n# green: human\n# red: Normal\n# size: 7\n"
              "# style: Mystic\n# holes: none\n# result: green\n# points: 30-19\n"
              "# clock: untimed\na1-b2\ng1-e3\nx d4\ng7-g6\n");
    const auto read = match::parseRecord(text);
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(read));
    // Comparing whole records covers the names, values and order of the headers as well as the
    // steps, so nothing may be lost or reordered between writing and reading.
    EXPECT_EQ(std::get<MatchRecord>(read), sample());
    EXPECT_EQ(std::get<MatchRecord>(read).header("points"), "30-19");
    // A header that is absent gives nullopt rather than an empty string, so callers can tell the
    // two apart.
    EXPECT_EQ(std::get<MatchRecord>(read).header("comment"), std::nullopt);
}

TEST(MatchRecord, LinesAsOtherProgramsWriteThemAreRead) {
    // One text gathers the variations: CRLF ends, blank lines before and between entries, no space
    // after "#" or the colon, blanks around a move, and a last line without a line end.
    const auto read = match::parseRecord("\r\n#result:draw  \r\n  b2-d4 \r\n\r\nx a7");
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(read));
    const MatchRecord record = std::get<MatchRecord>(read);
    EXPECT_EQ(record.header("result"), "draw");
    ASSERT_EQ(record.steps.size(), 2U);
    EXPECT_EQ(record.steps[0], (RecordedStep{RecordedStep::Kind::Move, {2, 2}, {4, 4}}));
    EXPECT_EQ(record.steps[1], (RecordedStep{RecordedStep::Kind::Wipe, {1, 7}, {1, 7}}));
}

TEST(MatchRecord, ABadLineIsReportedWithItsNumber) {
    struct Case {
        const char* text;
        int line;
        // Left empty, only the line number is checked.
        std::string reason = {};  // when the words matter
    };
    const std::string noMove = " is no move of this game: a ball moves one or two cells";
    const std::string noCell = " is no cell of a table of this game: columns a to g, rows 1 to 7";
    const Case cases[] = {
        {"a1-a1\n", 1, "a1-a1" + noMove},  // onto itself
        {"a1-a4\n", 1},                    // three steps
        {"# red: Easy\n\n# size: 7\nc3-c4\na1-e5\n", 5, "a1-e5" + noMove},
        {"# red: Easy\nh1-g1\n", 2, "h1" + noCell},  // beyond the largest table
        {"a9-a1\n", 1, "a9" + noCell},
        {"x h8\n", 1, "h8" + noCell},
        {"a0-a1\n", 1},
        {"a1-b2\nx d\n", 2},
        {"x d4 \nx d44\n", 2},
        {"#: value\n", 1},
        {"# no colon\n", 1},
        {"b2-c3\n# red: Hard\n", 2},  // a header among the moves
        {"B2-C3\n", 1},
        {"# red: Easy\r \n", 1},  // a carriage return inside the line
        {"b2 c3\n", 1},
        {"b2-c3-d4\n", 1},
    };
    for (const Case& c : cases) {
        const auto read = match::parseRecord(c.text);
        ASSERT_TRUE(std::holds_alternative<match::RecordError>(read)) << c.text;
        EXPECT_EQ(std::get<match::RecordError>(read).line, c.line) << c.text;
        if (!c.reason.empty()) {
            EXPECT_EQ(std::get<match::RecordError>(read).reason, c.reason) << c.text;
        }
    }
}

TEST(MatchStatistics, EachOpponentCountsItsOwnMatchesWinsAndRuns) {
    using match::MatchSummary;
    using match::Opponent;
    using match::Outcome;
    // The order matters for the runs. Normal wins twice, draws, wins three times and is then
    // abandoned, so its longest run is 3 although the latest match was no win.
    const std::vector<MatchSummary> oldestFirst = {
        {Opponent::Normal, Outcome::Won, 5},      {Opponent::Normal, Outcome::Won, 12},
        {Opponent::Hard, Outcome::Lost, -3},      {Opponent::Normal, Outcome::Drawn, 0},
        {Opponent::Normal, Outcome::Won, 2},      {Opponent::Normal, Outcome::Won, 1},
        {Opponent::Normal, Outcome::Won, 4},      {Opponent::Normal, Outcome::Abandoned, -8},
        {Opponent::TwoPlayers, Outcome::Lost, -1}};
    const match::Statistics s = match::statistics(oldestFirst);
    EXPECT_EQ(s[0], match::OpponentStatistics{});
    // Seven matches, five won, none lost, one drawn and one abandoned; 12 is the largest winning
    // margin and 3 the longest run.
    EXPECT_EQ(s[1], (match::OpponentStatistics{7, 5, 0, 1, 1, 12, 3}));
    // A lost match leaves the best margin at 0; its own -3 is not taken over.
    EXPECT_EQ(s[2], (match::OpponentStatistics{1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(s[3], (match::OpponentStatistics{1, 0, 1, 0, 0, 0, 0}));
}

TEST(MatchStatistics, ARecordIsSummedUpFromItsHeadersOnlyWhenTheyAreOurs) {
    // The sample says red is "Normal", green won and the points are 30-19, which makes a win by 30
    // - 19 = 11.
    MatchRecord record = sample();
    EXPECT_EQ(match::summarise(record),
              (match::MatchSummary{match::Opponent::Normal, match::Outcome::Won, 11}));
    struct Case {
        const char* name;
        const char* value;
    };
    // Each case spoils a single header: names must match in upper and lower case, and the points
    // must be two unsigned numbers with a dash between.
    for (const Case c : {Case{"red", "normal"}, Case{"result", "won"}, Case{"points", "30"},
                         Case{"points", "30-"}, Case{"points", "-5-3"}, Case{"points", "3-x"}}) {
        // A fresh copy each time, so that a refusal can come only from the one header changed.
        MatchRecord changed = record;
        for (auto& [name, value] : changed.headers) {
            if (name == c.name) {
                value = c.value;
            }
        }
        EXPECT_EQ(match::summarise(changed), std::nullopt) << c.name << ": " << c.value;
    }
    record.headers.erase(record.headers.begin() + 2);  // red
    EXPECT_EQ(match::summarise(record), std::nullopt);
}

// The date is passed in, not read from the system clock, so the whole text can be compared.
std::string recordText(const match::Game& game, match::MatchLeft left) {
    return match::formatRecord(match::recordOfMatch(game, "2026-12-15 09:30", left));
}

// Two players on 5 x 5: the moves as they stand after a take-back, not as
// they were first played.
TEST(MatchKeeping, TheRecordTellsTheMovesThatLedToTheTable) {
    testing_support::MatchFixture f;
    f.click(1, 1);
    f.click(2, 2);
    f.click(5, 1);
    f.click(4, 2);
    // This undoes red's copy e1-d2 and leaves red to move again, so the next clicks pick up e1
    // once more. The copy must show neither in the steps nor in red's points.
    match::takeBackMove(f.game);
    f.click(5, 1);
    f.click(5, 3);  // a jump
    f.click(5, 5);
    f.click(3, 3);
    // Green ends with 3 because a1-b2 is a copy that adds a ball while e5-c3 is a jump; red's jump
    // e1-e3 adds none, so red stays at 2.
    EXPECT_EQ(recordText(f.game, match::MatchLeft::Abandoned),
              "# date: 2026-12-15 09:30\n# green: human\n# red: human\n# size: 5\n"
              "# style: Default\n# holes: none\n# result: abandoned\n# points: 3-2\n"
              "# clock: untimed\na1-b2\ne1-e3\ne5-c3\n");
}

// Against the computer on a timed Holed table: its answer is recorded
// from where it took off, and the holes cut at Start are named.
TEST(MatchKeeping, TheComputersAnswerAndTheHolesAreInTheRecord) {
    testing_support::MatchFixture f(7, match::GameMode::Normal);
    f.game.settings.tableStyle = match::TableStyle::Holed;
    f.game.settings.timeSetting = 3;
    f.game.state.redStartsNext = false;  // green begins this match too
    // The style and time are set before this call because the holes are cut and the clock is
    // filled at Start.
    match::startMatch(f.game);
    f.click(1, 1);
    f.click(2, 2);
    // Waits until the computer has finished thinking and its ball has landed. The limit of 40
    // ticks keeps a stuck computer from hanging the test; the step count below then fails.
    for (int i = 0; i < 40 && !(f.game.state.computerIdle && !f.game.state.computerMoving); ++i) {
        match::frameTick(f.game);
    }
    const match::MatchRecord record =
        match::recordOfMatch(f.game, "2026-12-15 09:30", match::MatchLeft::Ended);
    ASSERT_EQ(record.steps.size(), 2U);
    const match::RecordedStep answer = record.steps[1];
    EXPECT_EQ(f.game.board.at(answer.to.column, answer.to.row), match::Cell::Red);
    // Makes sure that holes were really cut, as the header says "none" on a table without them.
    EXPECT_NE(record.header("holes"), "none");
    std::string holes;
    // Rows are the outer loop because the header names holes row by row: holes at {1, 4} and {3,
    // 2} read "c2 a4".
    for (int y = 1; y <= 7; ++y) {
        for (int x = 1; x <= 7; ++x) {
            if (f.game.board.at(x, y) == match::Cell::Blocked) {
                holes += (holes.empty() ? "" : " ") + match::cellText({x, y});
            }
        }
    }
    EXPECT_EQ(record.header("holes"), holes);
    EXPECT_EQ(record.header("red"), "Normal");
    // The first running tick already turns 3:00 into 2:59, and at 450 ticks a minute a shown
    // second lasts about 7.5 ticks. The expected text therefore depends on how quickly the
    // computer answers.
    EXPECT_EQ(record.header("clock"), "3 min, 2:59 left") << "the clock ran while red answered";
}

}  // namespace
