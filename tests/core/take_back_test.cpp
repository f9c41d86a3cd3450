// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/take_back.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/frame_tick.h"
#include "match/move_history.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::GameMode;
using match::MoveHistory;
using match::PlayedPosition;
using match::Step;
using match::TurnPhase;
using testing_support::MatchFixture;

// Position k of a history, told apart by a ball of its own.
PlayedPosition numbered(int k, Step step) {
    // The ball's cell encodes k in rows of seven: 9 gives column 3, row 2. This keeps k within 0
    // to 48.
    PlayedPosition position;
    position.madeBy = step;
    position.board.set(k % 7 + 1, k / 7 + 1, Cell::Green);
    return position;
}

// Undoes the encoding of numbered by looking for the first green ball. No position gives -1, while
// a position without a green ball gives -2, so that a broken position is not taken for the end of
// the history.
int numberOf(const std::optional<PlayedPosition>& position) {
    if (!position) {
        return -1;
    }
    for (int k = 0; k < 49; ++k) {
        if (position->board.at(k % 7 + 1, k / 7 + 1) == Cell::Green) {
            return k;
        }
    }
    return -2;
}

struct WalkCase {
    const char* name;
    std::string steps;         // after the opening: P a player's move, C the computer's, W a wipe
    std::string walk;          // < back, > forward, digit: record a player's move there
    std::vector<int> reached;  // the position each < or > gives, -1 for nothing
};

TEST(MoveHistory, GoesBackToTheMoversTurnAndForwardWithTheComputersAnswers) {
    // In "PCPC" the positions are 0 to 4. Going back from 4 skips 3, where the computer was to
    // move, and lands on 2, then on 0; going forward gives 2 and 4 again. In "CPC" the way back
    // ends at 1, since at 0 green was not to move.
    const WalkCase cases[] = {
        {"two players: one move at a time", "PPP", "<<<<>>>>", {2, 1, 0, -1, 1, 2, 3, -1}},
        {"the computer's answer goes with green's move", "PCPC", "<<<>>>", {2, 0, -1, 2, 4, -1}},
        {"a chain of answers while green is stopped", "PCCC", "<<>>", {0, -1, 4, -1}},
        {"red began: its first move is no turn of green's", "CPC", "<<>", {1, -1, 3}},
        {"a wipe is taken back like a move", "PCW", "<<>>", {2, 0, 2, 3}},
        {"a move called off before the answer came", "P", "<<>", {0, -1, 1}},
        {"a new move leaves nothing to play again", "PCPC", "<9>", {2, -1}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        MoveHistory history;
        history.begin(numbered(0, Step::Opening));
        int k = 0;
        // The count rises before use, so the first letter records position 1 and the opening stays
        // 0.
        for (char step : c.steps) {
            history.record(numbered(++k, step == 'C'   ? Step::ComputerMove
                                         : step == 'W' ? Step::Wipe
                                                       : Step::PlayerMove));
        }
        // Only steps add to this list; a digit records a move and adds nothing. A step that finds
        // nothing leaves the place in the history as it was, so a later step the other way still
        // works.
        std::vector<int> reached;
        for (char go : c.walk) {
            if (go == '<') {
                reached.push_back(numberOf(history.stepBack()));
            } else if (go == '>') {
                reached.push_back(numberOf(history.stepForward()));
            } else {
                history.record(numbered(go - '0', Step::PlayerMove));
            }
        }
        EXPECT_EQ(reached, c.reached);
    }
}

// Compares the whole canvas and not just the board area, so a stray mark beside the table counts
// as a difference too.
bool samePicture(const render::Canvas& a, const render::Canvas& b) {
    const std::size_t size = std::size_t{render::Canvas::kWidth} * render::Canvas::kHeight;
    return std::equal(a.bits(), a.bits() + size, b.bits());
}

// Two players on 5 x 5: green copies (1, 1) to (2, 2), red (5, 1) to (4, 2).
TEST(TakeBack, TwoPlayersGoBackOneMoveAtATimeAndPlayThemAgain) {
    MatchFixture f;
    const match::Board opening = f.game.board;
    const render::Canvas openingPicture = f.game.canvas;
    f.click(1, 1);
    f.click(2, 2);
    const match::Board afterGreen = f.game.board;
    f.click(5, 1);
    f.click(4, 2);
    const match::Board afterRed = f.game.board;
    f.click(5, 5);  // green's pick, cleared by taking back
    ASSERT_EQ(f.phase(), TurnPhase::GreenPicked);

    match::takeBackMove(f.game);
    EXPECT_EQ(f.game.board, afterGreen);
    EXPECT_EQ(f.phase(), TurnPhase::RedToPick) << "red made the move taken back";
    EXPECT_FALSE(f.game.state.ballPicked);
    EXPECT_EQ(f.frameAt(5, 5), render::kBoardBackground);
    // Green's points come first, as two digits: the copy to (2, 2) made three green balls against
    // two red ones.
    EXPECT_EQ(f.frontend.points, std::make_pair(std::string("03"), std::string("02")));

    match::takeBackMove(f.game);
    EXPECT_EQ(f.game.board, opening);
    EXPECT_EQ(f.phase(), TurnPhase::GreenToPick);
    EXPECT_TRUE(samePicture(f.game.canvas, openingPicture)) << "the table as it was at Start";
    match::takeBackMove(f.game);
    EXPECT_EQ(f.game.board, opening) << "nothing before the first move";

    match::replayMove(f.game);
    EXPECT_EQ(f.game.board, afterGreen);
    match::replayMove(f.game);
    EXPECT_EQ(f.game.board, afterRed);
    // A replayed red move leaves the phase that a played one does, RedMoved, although green is to
    // pick next. Going back to the opening gave GreenToPick instead.
    EXPECT_EQ(f.phase(), TurnPhase::RedMoved);
    match::replayMove(f.game);
    EXPECT_EQ(f.game.board, afterRed) << "nothing more to play again";

    // Red plays another move instead: the one taken back is gone.
    match::takeBackMove(f.game);
    // Red is to pick again after the step back, so these clicks make a jump. Recording it drops
    // the move that could have been replayed.
    f.click(5, 1);
    f.click(5, 3);
    const match::Board otherMove = f.game.board;
    match::replayMove(f.game);
    EXPECT_EQ(f.game.board, otherMove);
}

// Counts the searches of the real search done at once.
struct CountingThinker : testing_support::InlineThinker {
    // Counts first and then passes the request on, so the answers are those of the thinker it
    // extends.
    void start(const match::Board& board, int tableSize, Cell side) override {
        ++starts;
        InlineThinker::start(board, tableSize, side);
    }
    int starts = 0;
};

// A 7 x 7 match against the computer whose searches can be counted. The game owns the thinker; the
// pointer kept here only looks at it and is valid until game.thinker is replaced.
struct Computer : MatchFixture {
    explicit Computer(GameMode strength) : MatchFixture(7, strength) {
        auto counting = std::make_unique<CountingThinker>();
        // Taken before the move below, which leaves counting empty.
        thinker = counting.get();
        game.thinker = std::move(counting);
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            match::frameTick(game);
        }
    }
    // Needs a green move first, which clears computerIdle; otherwise it returns without a tick.
    // The limit of 40 ticks keeps a computer that never finishes from hanging the test.
    void tickUntilAnswered() {
        for (int i = 0; i < 40 && !(game.state.computerIdle && !game.state.computerMoving); ++i) {
            tick();
        }
    }
    CountingThinker* thinker;
};

TEST(TakeBack, AgainstTheComputerGreenGetsItsTurnBackAndTheSameAnswerReplays) {
    for (GameMode strength : {GameMode::Easy, GameMode::Normal, GameMode::Hard}) {
        SCOPED_TRACE(static_cast<int>(strength));
        Computer f(strength);
        const match::Board opening = f.game.board;
        const render::Canvas openingPicture = f.game.canvas;
        f.click(1, 1);
        f.click(3, 3);  // a jump
        f.tickUntilAnswered();
        const match::Board answered = f.game.board;
        ASSERT_NE(answered, opening);
        // Noted once the answer is on the board, so that a search started by the replay would show
        // as a higher count.
        const int searches = f.thinker->starts;

        // One call takes back two moves, the computer's answer and green's jump, because it goes
        // on to a position where green is to move.
        match::takeBackMove(f.game);
        EXPECT_EQ(f.game.board, opening);
        EXPECT_EQ(f.phase(), TurnPhase::GreenToPick);
        EXPECT_TRUE(f.game.screen.greenIndicatorShown);
        EXPECT_FALSE(f.game.screen.redIndicatorShown);
        EXPECT_TRUE(samePicture(f.game.canvas, openingPicture)) << "no marker left behind";
        // Ticks are what drive the computer, so a request left standing by the step back would
        // change the board here.
        f.tick(5);
        EXPECT_EQ(f.game.board, opening) << "the computer waits for green";

        // Brings back green's jump and the recorded answer together, which is why green is to pick
        // again straight away.
        match::replayMove(f.game);
        EXPECT_EQ(f.game.board, answered);
        EXPECT_EQ(f.phase(), TurnPhase::GreenToPick);
        f.tick(5);
        EXPECT_EQ(f.game.board, answered) << "the answer is not played twice";
        EXPECT_EQ(f.thinker->starts, searches) << "replaying searches nothing";
    }
}

TEST(TakeBack, AComputerMoveUnderWayIsCalledOffFirst) {
    struct Case {
        const char* name;
        GameMode strength;
        int ticks;
    };
    // Easy's marker travels from the first tick; Hard's search is still
    // out when a thinker never answers.
    for (const Case& c : {Case{"marker travelling", GameMode::Easy, 3},
                          Case{"still thinking", GameMode::Hard, 3}}) {
        SCOPED_TRACE(c.name);
        Computer f(c.strength);
        // Must come before the thinker is replaced below, since that destroys the one this pointer
        // refers to.
        f.thinker->budget.maxNodes = 1;
        if (c.strength == GameMode::Hard) {
            // Takes the search but never hands over an answer, so the computer is still thinking
            // however many ticks pass.
            struct Silent : testing_support::InlineThinker {
                std::optional<match::Answer> answer() override { return std::nullopt; }
            };
            f.game.thinker = std::make_unique<Silent>();
        }
        const match::Board opening = f.game.board;
        const render::Canvas openingPicture = f.game.canvas;
        f.click(1, 1);
        f.click(2, 2);
        f.tick(c.ticks);
        // Makes sure the computer's move really is under way; which of the two flags is set
        // depends on the case.
        ASSERT_TRUE(f.game.state.computerMoving || f.game.state.computerThinking);

        match::takeBackMove(f.game);
        EXPECT_FALSE(f.game.state.computerMoving);
        EXPECT_FALSE(f.game.state.computerThinking);
        EXPECT_EQ(f.game.board, opening);
        EXPECT_TRUE(samePicture(f.game.canvas, openingPicture));
        // A marker or search that had survived the step back would get its chance to move in these
        // ticks.
        f.tick(3);
        EXPECT_EQ(f.game.board, opening);

        // Playing the move again asks the computer afresh: no answer was kept.
        match::replayMove(f.game);
        // Only green's move was on record, so the replay ends with the computer to move, and the
        // cleared idle flag is the request for its answer.
        EXPECT_EQ(f.game.board.at(2, 2), Cell::Green);
        EXPECT_FALSE(f.game.state.computerIdle);
    }
}

// A 5 x 5 table full but for two cells, so that the wipe takes a ball.
TEST(TakeBack, AMysticWipeIsTakenBackLikeAMove) {
    MatchFixture f;
    f.game.settings.tableStyle = match::TableStyle::Mystic;
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            f.game.board.set(x, y, x < 3 ? Cell::Green : Cell::Red);
        }
    }
    f.game.board.set(3, 3, Cell::Empty);
    f.game.board.set(3, 5, Cell::Empty);
    // Cells set straight on the board are not recorded. Beginning the history here makes the
    // filled table its opening.
    match::beginHistory(f.game);
    f.click(2, 2);
    f.click(3, 3);
    const match::Board moved = f.game.board;
    // Puts the timer where the next tick wipes, instead of running through the whole count. The
    // clicks above matter too, as the timer stands still on an untouched board.
    f.game.state.mysticTimer = 10.5;
    match::frameTick(f.game);
    ASSERT_NE(f.game.board, moved) << "the wipe took a ball";

    // Takes back the wipe alone. Green's move stays, so it is still red's turn, and a second call
    // is needed to empty (3, 3) again.
    match::takeBackMove(f.game);
    EXPECT_EQ(f.game.board, moved);
    EXPECT_EQ(f.phase(), TurnPhase::RedToPick) << "the wipe changed no turn";
    match::takeBackMove(f.game);
    EXPECT_EQ(f.game.board.at(3, 3), Cell::Empty) << "then green's move";
}

TEST(TakeBack, NothingIsTakenBackOnceTheMatchIsOverOrBehindADialog) {
    struct Case {
        const char* name;
        void (*set)(match::Game&);
    };
    const Case cases[] = {
        {"match over", [](match::Game& g) { g.state.matchOver = true; }},
        {"a dialog or the help screen up", [](match::Game& g) { g.screen.stageEnabled = false; }},
        {"no match running", [](match::Game& g) { g.state.matchRunning = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture f;
        // A move has to be on record, or an unchanged board would prove nothing. It is made before
        // the state is set, because a click picks nothing once the match is over.
        f.click(1, 1);
        f.click(2, 2);
        const match::Board moved = f.game.board;
        c.set(f.game);
        match::takeBackMove(f.game);
        EXPECT_EQ(f.game.board, moved);
    }
}

}  // namespace
