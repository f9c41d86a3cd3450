// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the review takes to rate a whole match, on two worker threads as
// on a two-core desktop:
//
//   quellinor_review_bench [--moves 60] [--runs 5] [--threads 2] [--nodes N]
//
// The match is the first moves of one that "Hard" plays against itself on
// the 7 x 7 table (made with a node count alone, so it is the same on every
// machine). Each run rates every move with the review's budget (or N nodes)
// and notes when the first ten were rated and when all were; the medians are
// printed against the goals: the whole match in 3 s, the first ten moves in
// 1 s.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "match/board_search.h"
#include "match/match_replay.h"
#include "match/move_rating.h"
#include "match/review_analyst.h"
#include "tests/support/board_rules.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWholeMatchGoal = 3.0;
constexpr double kFirstTenGoal = 1.0;
constexpr std::size_t kFirstMoves = 10;

match::ReplayedMatch selfPlayedMatch(int moves) {
    match::ReplayedMatch played;
    played.tableSize = 7;
    match::Board& opening = played.opening;
    opening.reset(7);
    opening.set(1, 1, match::Cell::Green);
    opening.set(7, 7, match::Cell::Green);
    opening.set(1, 7, match::Cell::Red);
    opening.set(7, 1, match::Cell::Red);
    search::Budget budget;
    budget.maxTime = std::chrono::milliseconds{0};
    match::Board board = opening;
    match::Cell side = match::Cell::Green;
    while (static_cast<int>(played.moves.size()) < moves) {
        const match::SearchedMove found = match::searchMove(board, 7, side, budget);
        if (found.move) {
            match::ReplayedMove move{board, side, *found.move, {}, {}};
            testing_support::playByTheRules(board, side, *found.move);
            move.afterMove = board;
            move.after = board;
            played.moves.push_back(move);
        } else if (!testing_support::canMoveByTheRules(board, 7, match::opponentOf(side))) {
            break;
        }
        side = match::opponentOf(side);
    }
    return played;
}

struct Run {
    double firstTen = 0;
    double whole = 0;
};

Run rate(const match::ReplayedMatch& played, const search::Budget& budget, unsigned threads) {
    match::ThreadedAnalyst analyst(budget, threads);
    std::vector<bool> rated(played.moves.size());
    std::size_t count = 0;
    Run run;
    const Clock::time_point start = Clock::now();
    analyst.start(played);
    while (count < rated.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (const match::Analyst::Rated& r : analyst.takeRated()) {
            rated[r.move] = true;
            ++count;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::size_t first = std::min(kFirstMoves, rated.size());
        if (run.firstTen == 0 &&
            std::all_of(rated.begin(), rated.begin() + first, [](bool r) { return r; })) {
            run.firstTen = seconds;
        }
        run.whole = seconds;
    }
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* what, double seconds, double goal) {
    if (seconds <= goal) {
        std::printf("%s: %.3f s (goal %.1f s: met)\n", what, seconds, goal);
    } else {
        std::printf("%s: %.3f s (goal %.1f s: missed by %.3f s)\n", what, seconds, goal,
                    seconds - goal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int moves = 60;
    int runs = 5;
    unsigned threads = 2;
    search::Budget budget = match::reviewBudget();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (flag == "--moves" && value > 0) {
            moves = static_cast<int>(value);
        } else if (flag == "--runs" && value > 0) {
            runs = static_cast<int>(value);
        } else if (flag == "--threads" && value > 0) {
            threads = static_cast<unsigned>(value);
        } else if (flag == "--nodes" && value > 0) {
            budget.maxNodes = static_cast<std::uint64_t>(value);
        } else {
            std::fprintf(stderr, "usage: %s [--moves N] [--runs N] [--threads N] [--nodes N]\n",
                         argv[0]);
            return 1;
        }
    }
    const match::ReplayedMatch played = selfPlayedMatch(moves);
    std::vector<double> firstTen;
    std::vector<double> whole;
    for (int run = 0; run < runs; ++run) {
        const Run r = rate(played, budget, threads);
        firstTen.push_back(r.firstTen);
        whole.push_back(r.whole);
    }
    std::printf("%zu moves of a 7 x 7 match, %u threads, %llu nodes a search, median of %d runs\n",
                played.moves.size(), threads, static_cast<unsigned long long>(budget.maxNodes),
                runs);
    report("the first ten moves", median(firstTen), kFirstTenGoal);
    report("the whole match", median(whole), kWholeMatchGoal);
    return 0;
}
