// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the review takes to rate a whole match, with as many workers as
// the CPUs it may use (run it under taskset -c 0,1 for a two-core desktop),
// and the memory it leaves behind:
//
//   quellinor_review_bench [--moves 60] [--runs 5] [--threads N] [--nodes N]
//
// The match is the first moves of one that "Hard" plays against itself on
// the 7 x 7 table (made with a node count alone, so it is the same on every
// machine). Each run rates every move with the review's budget (or N nodes),
// with one analyst for all runs as the program keeps one, and notes when the
// first ten were rated, when all were and how many workers ran; the medians
// are printed against the goals: the whole match in 3 s, the first ten moves
// in 1 s. The resident memory before the first run and after the last is
// printed beside them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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
    std::size_t workers = 0;  // the most threads seen beside the main one
};

std::size_t threadsBesideMain() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(tasks, {})) - 1;
}

// A line of /proc/self/status (VmRSS, VmHWM) in MiB.
double statusMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
        }
    }
    return 0;
}

Run rate(const match::ReplayedMatch& played, match::ThreadedAnalyst& analyst) {
    std::vector<bool> rated(played.moves.size());
    std::size_t count = 0;
    Run run;
    const Clock::time_point start = Clock::now();
    analyst.start(played);
    while (count < rated.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        run.workers = std::max(run.workers, threadsBesideMain());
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
    analyst.stop();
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
    unsigned threads = 0;  // the analyst's own choice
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
    const double rssBefore = statusMib("VmRSS");
    std::vector<double> firstTen;
    std::vector<double> whole;
    std::size_t workers = 0;
    match::ThreadedAnalyst analyst(budget, threads);
    for (int run = 0; run < runs; ++run) {
        const Run r = rate(played, analyst);
        firstTen.push_back(r.firstTen);
        whole.push_back(r.whole);
        workers = std::max(workers, r.workers);
    }
    std::printf("%zu moves of a 7 x 7 match, %zu workers, %llu nodes a search, median of %d runs\n",
                played.moves.size(), workers, static_cast<unsigned long long>(budget.maxNodes),
                runs);
    std::printf(
        "resident memory: %.1f MiB before the first run, %.1f MiB after the last, "
        "%.1f MiB at the peak\n",
        rssBefore, statusMib("VmRSS"), statusMib("VmHWM"));
    report("the first ten moves", median(firstTen), kFirstTenGoal);
    report("the whole match", median(whole), kWholeMatchGoal);
    return 0;
}
