// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random clicks, ticks and pauses over random matches: two
// players on every table size, and against both computer strengths, timed and
// untimed; then every verb of the game as the main window, its panels and its
// dialogs call it, over every mode, size and style. After every event the
// board must be sound and the match must still be able to go on; after every
// tick the points shown must be the balls on the board. The sanitizer build
// runs this too; QUELLINOR_SOAK_EVENTS sets the length of the last soak
// (tools/soak/soak.sh runs a million events).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "match/frame_tick.h"
#include "match/hint.h"
#include "match/kept_match.h"
#include "match/match_clock.h"
#include "match/match_flow.h"
#include "match/match_keeping.h"
#include "match/match_replay.h"
#include "match/match_resume.h"
#include "match/match_start.h"
#include "match/options.h"
#include "match/scoring.h"
#include "match/sound.h"
#include "match/start_up.h"
#include "match/table_drawing.h"
#include "match/take_back.h"
#include "tests/support/inline_thinker.h"
#include "tests/support/match_fixture.h"

namespace {

using match::Cell;
using match::GameMode;
using match::MatchResult;
using match::TurnPhase;

std::pair<std::string, std::string> countsOf(const match::Game& g) {
    int green = 0;
    int red = 0;
    const int n = g.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            green += g.board.at(x, y) == Cell::Green ? 1 : 0;
            red += g.board.at(x, y) == Cell::Red ? 1 : 0;
        }
    }
    return {match::pointsCaption(green), match::pointsCaption(red)};
}

TEST(MatchSoak, RandomPlayKeepsTheBoardSoundAndTheMatchPlayable) {
    std::mt19937 dice(20270412);
    int finished = 0;
    for (int round = 0; round < 60; ++round) {
        const int n = 5 + round % 3;
        testing_support::MatchFixture m(n);
        match::Game& g = m.game;
        for (int event = 0; event < 400 && !g.state.matchOver; ++event) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(dice);
            if (kind < 6) {
                // Anywhere on the board area, the last pixel column and row included.
                std::uniform_int_distribution<int> pixel(0, 80 * n);
                match::boardClicked(g, pixel(dice), pixel(dice));
            } else if (kind < 9) {
                match::frameTick(g);
                if (!g.state.matchOver) {
                    ASSERT_EQ(m.frontend.points, countsOf(g))
                        << "round " << round << " event " << event;
                }
            } else {
                match::pauseTurnPhase(g);
                match::drawTable(g, match::TableDrawing::Bare);
                match::drawTable(g, match::TableDrawing::Position);
            }
            ASSERT_TRUE(g.board.isConsistent(n)) << "round " << round << " event " << event;
            const TurnPhase phase = g.state.turnPhase;
            ASSERT_TRUE(phase >= TurnPhase::GreenToPick && phase <= TurnPhase::RedMoved);
            if (phase == TurnPhase::GreenPicked || phase == TurnPhase::RedPicked) {
                ASSERT_TRUE(g.state.ballPicked)
                    << "a pick phase with nothing picked can never go on";
            }
        }
        finished += g.state.matchOver ? 1 : 0;
    }
    EXPECT_GT(finished, 0) << "random play should finish some matches";
}

// The balls of each colour on the board, and the computer's ball in the air.
struct Tally {
    int green = 0;
    int red = 0;
    int inFlight = 0;

    int total() const { return green + red + inFlight; }
};

Tally tallyOf(const match::Game& g) {
    Tally t;
    const int n = g.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            t.green += g.board.at(x, y) == Cell::Green ? 1 : 0;
            t.red += g.board.at(x, y) == Cell::Red ? 1 : 0;
        }
    }
    t.inFlight = g.state.redBallInFlight() ? 1 : 0;
    return t;
}

// Between two events the balls change only by a move: at most one cell loses
// its ball (a jump's source) and at most one gains one (where a move lands, or
// where a given-up jump goes back); a conversion only swaps colours; holes
// stay holes. Counting the ball in the air as present, a copy adds one ball
// next to a ball of its colour, a jump lands two steps from the cell it
// leaves, and nothing else changes the total.
//
// The copy's ball is looked for beside the landing cell on sources, the
// board as it was before anything of the event happened.
::testing::AssertionResult onlyMovesFrom(const match::Board& before, const Tally& was,
                                         const match::Game& g, const match::Board& sources) {
    const int n = g.settings.tableSize;
    int emptied = 0;
    int filled = 0;
    std::pair<int, int> left;
    std::pair<int, int> landed;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell a = before.at(x, y);
            const Cell b = g.board.at(x, y);
            if ((a == Cell::Blocked) != (b == Cell::Blocked)) {
                return ::testing::AssertionFailure() << "hole changed at " << x << "," << y;
            }
            if (a != Cell::Empty && b == Cell::Empty) {
                ++emptied;
                left = {x, y};
            }
            if (a == Cell::Empty && b != Cell::Empty) {
                ++filled;
                landed = {x, y};
            }
        }
    }
    const Tally now = tallyOf(g);
    const int added = now.total() - was.total();
    if (emptied > 1 || filled > 1 || added < 0 || added > filled) {
        return ::testing::AssertionFailure()
               << emptied << " emptied, " << filled << " filled, total " << was.total() << " -> "
               << now.total() << " (in the air " << was.inFlight << " -> " << now.inFlight << ")";
    }
    const auto [lx, ly] = landed;
    if (added == 1) {
        bool source = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                source = source || sources.at(lx + dx, ly + dy) == g.board.at(lx, ly);
            }
        }
        if (!source) {
            return ::testing::AssertionFailure() << "a ball appeared on " << lx << "," << ly
                                                 << " with none of its colour beside it";
        }
    }
    if (emptied == 1 && filled == 1 &&
        std::max(std::abs(left.first - lx), std::abs(left.second - ly)) != 2) {
        return ::testing::AssertionFailure() << "a ball went from " << left.first << ","
                                             << left.second << " to " << lx << "," << ly;
    }
    return ::testing::AssertionSuccess();
}

// The same, where the Mystic table's wipe may have emptied one cell, whatever
// it held, before the rest of the event ran.
::testing::AssertionResult onlyMoves(const match::Board& before, const Tally& was,
                                     const match::Game& g, bool wiped = false) {
    if (!wiped) {
        return onlyMovesFrom(before, was, g, before);
    }
    const int n = g.settings.tableSize;
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Cell ball = before.at(x, y);
            if (ball != Cell::Green && ball != Cell::Red) {
                continue;
            }
            match::Board wipedBoard = before;
            wipedBoard.set(x, y, Cell::Empty);
            Tally left = was;
            --(ball == Cell::Green ? left.green : left.red);
            if (onlyMovesFrom(wipedBoard, left, g, before)) {
                return ::testing::AssertionSuccess();
            }
        }
    }
    // A wipe of an empty cell changes nothing.
    ::testing::AssertionResult unwiped = onlyMovesFrom(before, was, g, before);
    if (!unwiped) {
        unwiped << " (no single wipe explains it either)";
    }
    return unwiped;
}

// The result a finished match must show: the ball in the air counts for red.
MatchResult resultFor(const match::Game& g) {
    const Tally end = tallyOf(g);
    const int red = end.red + end.inFlight;
    const bool computer = match::againstComputer(g.settings.gameMode);
    return end.green == red  ? MatchResult::Draw
           : end.green > red ? (computer ? MatchResult::YouWin : MatchResult::GreenWins)
                             : (computer ? MatchResult::YouLost : MatchResult::RedWins);
}

struct SoakMatch {
    GameMode mode;
    int tableSize;
    int minutes;
};

TEST(MatchSoak, AgainstTheComputerAndTheClockNoBallAppearsOrVanishes) {
    // The computer plays on 7 x 7 only.
    const SoakMatch matches[] = {
        {GameMode::Easy, 7, match::kNoTimeLimit},
        {GameMode::Normal, 7, match::kNoTimeLimit},
        {GameMode::Easy, 7, 1},
        {GameMode::Normal, 7, 1},
        {GameMode::Hard, 7, match::kNoTimeLimit},
        {GameMode::Hard, 7, 1},
        {GameMode::TwoPlayers, 5, 1},
        {GameMode::TwoPlayers, 6, 1},
        {GameMode::TwoPlayers, 7, 1},
    };
    std::mt19937 dice(20270412);
    int finished = 0;
    int timedOut = 0;
    int computerMoves = 0;
    for (int round = 0; round < 3 * static_cast<int>(std::size(matches)); ++round) {
        const SoakMatch& setup = matches[round % std::size(matches)];
        const int n = setup.tableSize;
        testing_support::MatchFixture m(n, setup.mode);
        match::Game& g = m.game;
        g.thinker = std::make_unique<testing_support::InlineThinker>();
        g.settings.timeSetting = static_cast<std::uint8_t>(setup.minutes);
        match::startMatchClock(g);

        match::Board before = g.board;
        Tally was = tallyOf(g);
        bool wasMoving = false;
        int event = 0;
        // One event: what it did must be a move or nothing.
        const auto check = [&](const char* what) {
            ++event;
            ASSERT_TRUE(g.board.isConsistent(n))
                << what << ", round " << round << " event " << event;
            ASSERT_TRUE(onlyMoves(before, was, g))
                << what << ", round " << round << " event " << event;
            const TurnPhase phase = g.state.turnPhase;
            ASSERT_TRUE(phase >= TurnPhase::GreenToPick && phase <= TurnPhase::RedMoved);
            if (phase == TurnPhase::GreenPicked || phase == TurnPhase::RedPicked) {
                ASSERT_TRUE(g.state.ballPicked)
                    << "a pick phase with nothing picked can never go on: " << what << ", round "
                    << round << " event " << event;
            }
            computerMoves += g.state.computerMoving && !wasMoving ? 1 : 0;
            wasMoving = g.state.computerMoving;
            before = g.board;
            was = tallyOf(g);
        };
        // The points are counted at the start of the tick, before the
        // computer lifts or lands a ball.
        const auto tick = [&] {
            const auto counts = countsOf(g);
            match::frameTick(g);
            if (!g.state.matchOver) {
                ASSERT_EQ(m.frontend.points, counts) << "round " << round << " event " << event;
            }
        };

        while (event < 1500 && !g.state.matchOver && !HasFatalFailure()) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(dice);
            if (kind < 5) {
                // Clicks a player might make: on a green ball, near the ball
                // picked, or anywhere on the board area.
                std::uniform_int_distribution<int> cell(1, n);
                std::uniform_int_distribution<int> step(-2, 2);
                int x = cell(dice);
                int y = cell(dice);
                if (kind < 2) {
                    for (int tries = 0; tries < 20 && g.board.at(x, y) != Cell::Green; ++tries) {
                        x = cell(dice);
                        y = cell(dice);
                    }
                } else if (kind < 4 && g.state.ballPicked) {
                    x = std::clamp(g.state.pickedX + step(dice), 1, n);
                    y = std::clamp(g.state.pickedY + step(dice), 1, n);
                }
                std::uniform_int_distribution<int> within(0, 79);
                match::boardClicked(g, 80 * (x - 1) + within(dice), 80 * (y - 1) + within(dice));
                check("click");
            } else if (kind < 9) {
                const int ticks = std::uniform_int_distribution<int>(1, 10)(dice);
                for (int i = 0; i < ticks && !g.state.matchOver && !HasFatalFailure(); ++i) {
                    tick();
                    check("tick");
                }
            } else {
                match::pauseMatch(g);
                check("pause");
                match::pauseShown(g);
                check("pause shown");
                const int ticks = std::uniform_int_distribution<int>(0, 6)(dice);
                for (int i = 0; i < ticks && !HasFatalFailure(); ++i) {
                    match::frameTick(g);
                    check("tick behind the pause dialog");
                }
                match::resumeMatch(g);
                check("resume");
            }
        }
        if (g.state.matchOver) {
            ++finished;
            timedOut += g.state.timeOut ? 1 : 0;
            EXPECT_EQ(g.state.result, resultFor(g)) << "round " << round;
        }
    }
    EXPECT_GT(finished, 0) << "random play should finish some matches";
    EXPECT_GT(timedOut, 0) << "some clocks should run out";
    EXPECT_GT(computerMoves, 0);
}

// ---------------------------------------------------------------------------
// Every verb, as the shell calls it.

using match::GameMode;
using match::TableStyle;

// Records like the tests' front end, and also counts the balls on the board
// at the moment the points are shown.
class SoakFrontend : public testing_support::RecordingFrontend {
public:
    void showPoints(const std::string& green, const std::string& red) override {
        RecordingFrontend::showPoints(green, red);
        ++pointsShown;
        boardWhenShown = countsOf(*game);
    }

    const match::Game* game = nullptr;
    int pointsShown = 0;
    std::pair<std::string, std::string> boardWhenShown;
};

// One run of the program: its game, started as MainWindow starts it.
struct Program {
    Program(const match::Settings& stored, bool mediaMissing, std::uint32_t seed)
        : game(
              frontend, frontend, [seed]() mutable { return seed++; },
              [] { return std::make_unique<testing_support::InlineThinker>(); }) {
        frontend.game = &game;
        match::startUp(game, stored, mediaMissing);
    }

    SoakFrontend frontend;
    match::Game game;
};

// The dialog the shell shows over the main window, if any.
enum class Dialog { None, Pause, GameOver };

// Every mode with every size it plays on, and every style.
struct TableSetup {
    GameMode mode;
    int tableSize;
    TableStyle style;
};

std::vector<TableSetup> everySetup() {
    std::vector<TableSetup> setups;
    for (TableStyle style :
         {TableStyle::Default, TableStyle::Holed, TableStyle::Mystic, TableStyle::None}) {
        for (int n = 5; n <= 7; ++n) {
            setups.push_back({GameMode::TwoPlayers, n, style});
        }
        setups.push_back({GameMode::Easy, 7, style});
        setups.push_back({GameMode::Normal, 7, style});
        setups.push_back({GameMode::Hard, 7, style});
    }
    return setups;
}

long soakEvents() {
    const char* wanted = std::getenv("QUELLINOR_SOAK_EVENTS");
    return wanted != nullptr ? std::strtol(wanted, nullptr, 10) : 60000;
}

TEST(MatchSoak, EveryVerbOverEveryModeSizeAndStyleKeepsTheGameSoundAndNeverStrandsThePlayer) {
    const long total = soakEvents();
    ASSERT_GT(total, 0) << "QUELLINOR_SOAK_EVENTS must be a positive number";
    const std::vector<TableSetup> setups = everySetup();
    // Each run of the program gets a share of the events, at least enough to
    // play a few matches; Esc may end it sooner.
    const long perRun = std::max<long>(total / (2 * static_cast<long>(setups.size())), 2000);
    std::mt19937 dice(20270412);
    const auto roll = [&dice](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(dice);
    };
    const auto chance = [&roll](int percent) { return roll(100) < percent; };

    long events = 0;
    int runs = 0;
    std::vector<int> matchesStarted(setups.size(), 0);
    int gameOvers = 0;
    int wipes = 0;
    long takenBack = 0;  // take-back and play-again keys that changed the board
    int quits = 0;
    long clicks = 0;
    long changes = 0;  // events after which the board differs

    while (events < total && !HasFatalFailure()) {
        // The setup with the fewest matches so far, so that a run quit early
        // leaves no setup unplayed.
        const std::size_t setupIndex = static_cast<std::size_t>(
            std::min_element(matchesStarted.begin(), matchesStarted.end()) -
            matchesStarted.begin());
        const TableSetup& setup = setups[setupIndex];
        match::Settings stored;
        stored.gameMode = setup.mode;
        stored.tableSize = static_cast<std::uint8_t>(setup.tableSize);
        stored.tableStyle = setup.style;
        // The time bar's settings, or one that only a settings file holds.
        stored.timeSetting = roll(7) < 6 ? match::timeSettingAt(roll(6)) : 4;
        stored.sound = chance(50);
        stored.music = chance(50);
        stored.variedColours = chance(50);
        stored.animatedWindows = chance(70);
        auto program = std::make_unique<Program>(stored, chance(20), dice());
        match::Game& g = program->game;
        SoakFrontend& f = program->frontend;
        ++runs;

        Dialog dialog = Dialog::None;
        bool quitting = false;
        int shrinkTicks = 0;
        match::Board before = g.board;
        Tally was = tallyOf(g);
        long runEvents = 0;
        // The positions the match has passed through, each reached from the
        // one it grew from by what the check below found to be a move or a
        // wipe, and the one the match stands at; take-back and play-again
        // keys may only go along them (alongThePlay). While the computer's
        // ball is in the air the match stands at the position its move began
        // from: a move under way is no position.
        struct Position {
            match::Board board;
            std::size_t grewFrom;
        };
        std::vector<Position> played{{g.board, 0}};
        std::size_t at = 0;
        const auto where = [&] {
            return "event " + std::to_string(events) + " (run " + std::to_string(runs) + ")";
        };

        const auto boardChanged = [&] {
            for (int x = 1; x <= g.settings.tableSize; ++x) {
                for (int y = 1; y <= g.settings.tableSize; ++y) {
                    if (before.at(x, y) != g.board.at(x, y)) {
                        return true;
                    }
                }
            }
            return false;
        };

        // After every event: the board sound, the turn able to go on, the
        // balls changed only by a move (or a wipe) unless the table was set
        // up afresh or a position was taken back or played again (which
        // alongThePlay checks), a dialog up exactly while the window is
        // disabled, and a way on for the player.
        const auto check = [&](const char* what, bool freshTable, bool wiped = false) {
            ++events;
            ++runEvents;
            ASSERT_TRUE(g.board.isConsistent(g.settings.tableSize)) << what << ", " << where();
            if (!freshTable) {
                ASSERT_TRUE(onlyMoves(before, was, g, wiped)) << what << ", " << where();
                if (boardChanged()) {
                    ++changes;
                    if (!g.state.redBallInFlight()) {
                        played.push_back({g.board, at});
                        at = played.size() - 1;
                    }
                }
            }
            const TurnPhase phase = g.state.turnPhase;
            ASSERT_TRUE(phase >= TurnPhase::GreenToPick && phase <= TurnPhase::RedMoved)
                << what << ", " << where();
            if (phase == TurnPhase::GreenPicked || phase == TurnPhase::RedPicked) {
                ASSERT_TRUE(g.state.ballPicked)
                    << "a pick phase with nothing picked: " << what << ", " << where();
            }
            const match::Screen& sc = g.screen;
            ASSERT_EQ(sc.stageEnabled, dialog == Dialog::None)
                << "the window is disabled exactly while a dialog is up: " << what << ", "
                << where();
            const bool wayOn = (sc.startShown && sc.startEnabled) ||
                               (sc.abortShown && sc.abortEnabled) || sc.optionsPanelOpen ||
                               sc.mediaPanelOpen;
            ASSERT_TRUE(dialog != Dialog::None || wayOn)
                << "neither Start, Abort nor a panel's OK can be reached: " << what << ", "
                << where();
            before = g.board;
            was = tallyOf(g);
        };

        // The 44 ms timer: the rules' tick, then the points it showed
        // compared with the board at that moment, and the game-over dialog if
        // the match ended.
        const auto tick = [&] {
            const bool wasOver = g.state.matchOver;
            const int shown = f.pointsShown;
            const std::size_t results = f.results.size();
            const double mystic = g.state.mysticTimer;
            match::frameTick(g, !chance(5));
            if (!wasOver) {
                ASSERT_EQ(f.pointsShown, shown + 1) << "the tick shows the points, " << where();
                ASSERT_EQ(f.points, f.boardWhenShown) << where();
            }
            if (f.results.size() > results) {
                ASSERT_TRUE(g.state.matchOver) << where();
                ASSERT_EQ(dialog, Dialog::None) << where();
                EXPECT_EQ(g.state.result, resultFor(g)) << where();
                // Whatever the game plays, the review's rules play again.
                const match::MatchRecord record =
                    match::recordOfMatch(g, "", match::MatchLeft::Ended);
                const auto replayed = match::replayRecord(record);
                if (const auto* refused = std::get_if<match::ReplayError>(&replayed)) {
                    ADD_FAILURE() << "the replay refuses step " << refused->step << ": "
                                  << refused->reason << ", " << where() << "\n"
                                  << match::formatRecord(record);
                }
                dialog = Dialog::GameOver;
                ++gameOvers;
            }
            if (quitting && shrinkTicks > 0) {
                --shrinkTicks;
            }
            const bool wiped = mystic > 0 && g.state.mysticTimer == 0;
            wipes += wiped ? 1 : 0;
            check("tick", false, wiped);
        };

        // Whether position k grew, by one move or more, from position from.
        const auto grewFrom = [&](std::size_t k, std::size_t from) {
            if (k <= from) {
                return false;
            }
            while (k > from) {
                k = played[k].grewFrom;
            }
            return k == from;
        };
        // A take-back or play-again key: a board it changes must be a
        // position that the match reached by moves checked as they were
        // played: taken back, one that the position left grew from; played
        // again, one that grew from it.
        const auto alongThePlay = [&](const char* what, bool back) {
            if (g.board != before) {
                ++takenBack;
                std::size_t found = played.size();
                for (std::size_t k = played.size(); k-- > 0 && found == played.size();) {
                    const bool along = back ? grewFrom(at, k) : grewFrom(k, at);
                    found = along && played[k].board == g.board ? k : found;
                }
                ASSERT_LT(found, played.size())
                    << what << ": a position that the match did not reach by moves "
                    << (back ? "before" : "after") << " the one it stood at, " << where();
                at = found;
            }
            check(what, true);
        };

        // The program has ended: at once on Esc without animation, else when
        // the window has shrunk away.
        const auto ended = [&] { return quitting && shrinkTicks == 0; };

        // A random cell of the table that holds what wanted accepts, if any.
        const auto cellWhere = [&](const std::function<bool(int, int)>& wanted) {
            std::vector<std::pair<int, int>> cells;
            const int n = g.settings.tableSize;
            for (int x = 1; x <= n; ++x) {
                for (int y = 1; y <= n; ++y) {
                    if (wanted(x, y)) {
                        cells.emplace_back(x, y);
                    }
                }
            }
            return cells.empty()
                       ? std::pair{0, 0}
                       : cells[static_cast<std::size_t>(roll(static_cast<int>(cells.size())))];
        };
        // Mostly the clicks of players who know the rules: a ball of the side
        // to move, then an empty cell within its reach; else any ball, or
        // anywhere on the board area.
        const auto click = [&] {
            const match::MatchState& s = g.state;
            const Cell mover = s.turnPhase <= TurnPhase::GreenPicked ? Cell::Green : Cell::Red;
            std::pair<int, int> cell{0, 0};
            const int aim = roll(10);
            if (aim < 7 && s.ballPicked) {
                cell = cellWhere([&](int x, int y) {
                    return g.board.at(x, y) == Cell::Empty && std::abs(x - s.pickedX) <= 2 &&
                           std::abs(y - s.pickedY) <= 2;
                });
            } else if (aim < 7) {
                cell = cellWhere([&](int x, int y) { return g.board.at(x, y) == mover; });
            } else if (aim < 9) {
                cell = cellWhere([&](int x, int y) { return g.board.at(x, y) != Cell::Empty; });
            }
            if (cell.first > 0) {
                match::boardClicked(g, 80 * (cell.first - 1) + roll(80),
                                    80 * (cell.second - 1) + roll(80));
            } else {
                // Anywhere on the board area, its last pixels included.
                match::boardClicked(g, roll(g.boardAreaWidth), roll(g.boardAreaHeight));
            }
            ++clicks;
            check("click", false);
        };

        while (runEvents < perRun && events < total && !HasFatalFailure()) {
            const match::Screen& sc = g.screen;
            const match::PanelChoices& p = g.panels;
            // What the player can reach now, each with its weight.
            std::vector<std::pair<int, std::function<void()>>> reachable;
            const auto can = [&reachable](int weight, std::function<void()> event) {
                reachable.emplace_back(weight, std::move(event));
            };
            can(25, [&] {
                for (int i = roll(10); i >= 0 && events < total && !ended() && !HasFatalFailure();
                     --i) {
                    tick();
                }
            });
            if (quitting) {
                // The window shrinks away; it still takes clicks meanwhile.
                can(10, click);
            } else if (dialog == Dialog::Pause) {
                can(3, [&] {
                    match::pauseShown(g);
                    check("the pause dialog activated", false);
                });
                can(4, [&] {
                    // "No", Esc, or the window manager's close.
                    dialog = Dialog::None;
                    match::resumeMatch(g);
                    check("resume", false);
                });
                can(1, [&] {
                    dialog = Dialog::None;
                    match::abandonMatch(g);
                    check("abandon", true);
                });
            } else if (dialog == Dialog::GameOver) {
                can(3, [&] {
                    match::gameOverShown(g);
                    check("the game-over dialog activated", false);
                });
                can(3, [&] {
                    dialog = Dialog::None;
                    match::closeGameOver(g);
                    check("game over closed", true);
                });
            } else {
                can(60, click);
                if (sc.startShown && sc.startEnabled) {
                    can(10, [&] {
                        match::startMatch(g);
                        ++matchesStarted[setupIndex];
                        played.assign(1, {g.board, 0});
                        at = 0;
                        check("start", true);
                    });
                }
                if (sc.abortShown && sc.abortEnabled) {
                    can(1, [&] {
                        match::pauseMatch(g);
                        dialog = Dialog::Pause;
                        check("abort", false);
                    });
                }
                if (sc.optionsEnabled) {
                    can(3, [&] {
                        match::openOptions(g);
                        check("options", false);
                    });
                }
                // Esc or the quit cross, now and then.
                can(roll(20) == 0 ? 1 : 0, [&] {
                    // The match in play is kept, and its reader takes back
                    // whatever the game keeps.
                    if (match::matchInPlay(g)) {
                        EXPECT_TRUE(
                            match::parseKeptMatch(match::formatKeptMatch(match::keepMatch(g))))
                            << "the kept match is refused, " << where();
                    }
                    match::releaseSoundForQuit(g);
                    ++quits;
                    quitting = true;
                    // The window shrinks from 600 pixels high by 20 a tick.
                    shrinkTicks = g.settings.animatedWindows ? 29 : 0;
                    check("quit", false);
                });
                // The editing keys and the hint, whenever the player likes.
                can(3, [&] {
                    match::takeBackMove(g);
                    alongThePlay("take back", true);
                });
                can(2, [&] {
                    match::replayMove(g);
                    alongThePlay("play again", false);
                });
                can(2, [&] {
                    match::askForHint(g);
                    check("hint", false);
                });
                if (p.moreOptionsShown) {
                    // The more-options panel lies over the options panel.
                    if (p.sizeGroupShown) {
                        can(3, [&] {
                            // A new size sets the empty table's cells up afresh.
                            match::tableSizeBarMoved(g, roll(3));
                            check("size bar", true);
                        });
                    }
                    can(3, [&] {
                        constexpr std::array styles{TableStyle::Default, TableStyle::Holed,
                                                    TableStyle::Mystic};
                        g.settings.tableStyle = styles[static_cast<std::size_t>(roll(3))];
                        check("style", false);
                    });
                    can(2, [&] {
                        g.panels.variedColoursTicked = !g.panels.variedColoursTicked;
                        g.panels.animatedWindowsTicked = chance(50);
                        check("colours and animation boxes", false);
                    });
                    can(4, [&] {
                        match::applyMoreOptions(g);
                        check("more options OK", g.settings.tableStyle == TableStyle::Default);
                    });
                } else if (sc.optionsPanelOpen) {
                    can(4, [&] {
                        match::applyOptions(g);
                        check("options OK", true);
                    });
                    can(3, [&] {
                        match::choosePlayers(g, chance(50));
                        check("one or two players", false);
                    });
                    if (p.strengthShown) {
                        can(2, [&] {
                            constexpr std::array strengths{GameMode::Easy, GameMode::Normal,
                                                           GameMode::Hard};
                            g.panels.strength = strengths[static_cast<std::size_t>(roll(3))];
                            check("strength", false);
                        });
                    }
                    can(2, [&] {
                        match::timeBarMoved(g, roll(6));
                        check("time bar", false);
                    });
                    if (!g.mediaMissing) {
                        can(1, [&] {
                            g.settings.sound = chance(50);
                            g.settings.music = chance(50);
                            check("sound and music boxes", false);
                        });
                    }
                    can(3, [&] {
                        // One player moves the size bar to seven.
                        const int sizeBefore = g.settings.tableSize;
                        match::openMoreOptions(g, chance(80));
                        check("more", g.settings.tableSize != sizeBefore);
                    });
                }
                if (sc.mediaPanelOpen) {
                    if (!g.mediaMissing) {
                        can(2, [&] {
                            g.panels.mediaSoundTicked = chance(50);
                            g.panels.mediaMusicTicked = chance(50);
                            check("multimedia boxes", false);
                        });
                    }
                    can(4, [&] {
                        match::applyMediaPanel(g);
                        check("multimedia OK", false);
                    });
                }
            }
            int sum = 0;
            for (const auto& [weight, event] : reachable) {
                sum += weight;
            }
            int pick = roll(sum);
            for (const auto& [weight, event] : reachable) {
                if (pick < weight) {
                    event();
                    break;
                }
                pick -= weight;
            }
            if (ended()) {
                break;
            }
        }
    }

    RecordProperty("events", std::to_string(events));
    int started = 0;
    for (int n : matchesStarted) {
        started += n;
    }
    std::printf(
        "soak: %ld events over %d runs of the program: %d matches started, %d game overs, "
        "%ld clicks, %ld events that changed the board, %d wipes, %d quits, %ld positions "
        "taken back or played again\n",
        events, runs, started, gameOvers, clicks, changes, wipes, quits, takenBack);
    for (std::size_t i = 0; i < setups.size() && events >= total; ++i) {
        EXPECT_GT(matchesStarted[i], 0) << "no match started in setup " << i;
    }
    EXPECT_GT(gameOvers, 0);
    EXPECT_GT(wipes, 0);
    EXPECT_GT(takenBack, 0);
}

}  // namespace
