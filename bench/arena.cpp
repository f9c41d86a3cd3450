// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole matches between two computer strengths, without a window, to measure
// how strong "hard" is and how long it thinks:
//
//   quellinor_arena hard normal --matches 200 [--size 7] [--seed 1] [--holed]
//                   [--nodes N] [--match K] [--rate]
//
// The first strength takes green in even matches and red in odd ones; each
// pair of matches shares one opening, and the side that moves first changes
// from pair to pair. The first pair starts from the standard corners, every
// later one from a few random moves made from them, drawn again until neither
// side is clearly ahead (seeded, so a match can be replayed with --match K,
// which prints the table after every move).
// --nodes changes hard's node budget; --holed cuts one hole per row as the
// Holed table does. --rate rates every move as the review does and prints,
// for each strength, how many balls its moves lost against the best: the
// evidence the review's bands were chosen from.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "match/board.h"
#include "match/board_search.h"
#include "match/computer_choice.h"
#include "match/match_replay.h"
#include "match/move_rating.h"
#include "match/random.h"
#include "match/review_analyst.h"
#include "search/best_move.h"
#include "search/evaluation.h"
#include "tests/support/board_rules.h"

namespace {

using match::Board;
using match::CandidateMove;
using match::Cell;
using testing_support::canMoveByTheRules;
using testing_support::countOf;

constexpr int kMoveCap = 400;  // plies; a match this long counts as a draw
constexpr int kOpeningAttempts = 100;

enum class Strength { Easy, Normal, Hard };

struct Options {
    Strength first = Strength::Hard;
    Strength second = Strength::Normal;
    std::string firstName;
    std::string secondName;
    int matches = 200;
    int size = 7;
    std::uint32_t seed = 1;
    bool holed = false;
    std::optional<int> only;  // --match K
    bool rate = false;        // --rate
    search::Budget budget;
};

// What a player spent: the time of each move and, for hard, its search.
struct Spending {
    std::vector<double> milliseconds;
    std::uint64_t nodes = 0;
    long depthSum = 0;
    int searches = 0;
};

Board mirrored(const Board& board, int size) {
    Board copy = board;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            const Cell c = board.at(x, y);
            if (c == Cell::Green || c == Cell::Red) {
                copy.set(x, y, match::opponentOf(c));
            }
        }
    }
    return copy;
}

std::optional<CandidateMove> choose(Strength strength, const Board& board, int size, Cell colour,
                                    const search::Budget& budget, Spending& spending) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<CandidateMove> move;
    if (strength == Strength::Hard) {
        const match::SearchedMove result = match::searchMove(board, size, colour, budget);
        move = result.move;
        spending.nodes += result.nodes;
        spending.depthSum += result.depth;
        ++spending.searches;
    } else {
        // Easy and Normal choose for red only: green asks them on a board
        // with the colours swapped, where its balls are red.
        const auto mode =
            strength == Strength::Easy ? match::GameMode::Easy : match::GameMode::Normal;
        move = match::chooseComputerMove(colour == Cell::Red ? board : mirrored(board, size), size,
                                         mode);
    }
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    spending.milliseconds.push_back(spent.count());
    return move;
}

// Plays a move after checking it against the rules, so that an illegal
// choice cannot slip through.
void play(Board& board, Cell colour, const CandidateMove& m) {
    if (!testing_support::isLegal(board, colour, m)) {
        std::fprintf(stderr, "illegal move (%d, %d) -> (%d, %d)\n", m.fromX, m.fromY, m.toX, m.toY);
        std::exit(2);
    }
    testing_support::playByTheRules(board, colour, m);
}

void printBoard(const Board& board, int size) {
    for (int y = 1; y <= size; ++y) {
        std::string row;
        for (int x = 1; x <= size; ++x) {
            const Cell c = board.at(x, y);
            row += c == Cell::Green ? 'G' : c == Cell::Red ? 'R' : c == Cell::Empty ? '.' : '#';
        }
        std::printf("  %s\n", row.c_str());
    }
}

struct Opening {
    Board board;
    Cell toMove = Cell::Green;
};

// Random moves easily leave one side a ball or two down, or about to be
// wiped out, before either player has chosen anything; such a match measures
// the opening, not the players. An opening counts only if the side to move
// can move and a search finds neither side ahead by more than a ball and a
// half (a side with no move scores nothing, however lost it is). The search
// takes a fixed node count, enough for five or six moves ahead: a forced loss
// only four moves deep once slipped through a shallower probe.
bool balanced(const Opening& opening, int n) {
    search::Budget probe;
    probe.maxNodes = 200'000;
    probe.maxTime = std::chrono::milliseconds{0};
    const match::SearchedMove result = match::searchMove(opening.board, n, opening.toMove, probe);
    return result.move && std::abs(result.score) <= 3 * search::kBallScore / 2;
}

// The standard start, the holes of the Holed table if asked for, and from
// the second pair on a few random moves, the first mover's first; drawn
// again, from the same generator, until it is balanced.
Opening opening(const Options& options, int pair, Cell firstMover, std::uint32_t openingSeed) {
    const int n = options.size;
    match::Random random([openingSeed] { return openingSeed; });
    for (int attempt = 0;; ++attempt) {
        Opening result{Board{}, firstMover};
        Board& board = result.board;
        board.reset(n);
        board.set(1, 1, Cell::Green);
        board.set(n, n, Cell::Green);
        board.set(1, n, Cell::Red);
        board.set(n, 1, Cell::Red);
        if (options.holed) {
            for (int y = 1; y <= n; ++y) {
                const bool edgeRow = y == 1 || y == n;
                board.set(edgeRow ? random(n - 2) + 2 : random(n) + 1, y, Cell::Blocked);
            }
        }
        const int randomPlies = pair == 0 ? 0 : 2 + random(5);
        for (int ply = 0; ply < randomPlies; ++ply) {
            const std::vector<CandidateMove> moves =
                testing_support::legalMoves(board, n, result.toMove);
            if (!moves.empty()) {
                play(board, result.toMove, moves[random(static_cast<int>(moves.size()))]);
            }
            result.toMove = match::opponentOf(result.toMove);
        }
        if (randomPlies == 0 || attempt == kOpeningAttempts || balanced(result, n)) {
            return result;
        }
    }
}

struct Outcome {
    int firstBalls = 0;
    int secondBalls = 0;
};

// Every move of a match, for rating, with whether the first strength made it.
struct PlayedMoves {
    match::ReplayedMatch match;
    std::vector<bool> byFirst;
};

// The losses of one strength's moves, in balls.
struct Losses {
    std::vector<double> balls;
    double counted = 0.0;  // the losses as the review's averages count them
    int gaveMatchAway = 0;
    std::array<int, match::kMoveLabels> labels{};
};

void rateMatch(const PlayedMoves& played, Losses& first, Losses& second) {
    match::ThreadedAnalyst analyst;
    analyst.start(played.match);
    std::size_t rated = 0;
    while (rated < played.match.moves.size()) {
        for (const match::Analyst::Rated& r : analyst.takeRated()) {
            Losses& losses = played.byFirst[r.move] ? first : second;
            losses.balls.push_back(r.rating.lostBalls);
            losses.counted += match::countedLoss(r.rating);
            losses.gaveMatchAway += r.rating.gaveMatchAway ? 1 : 0;
            ++losses.labels[static_cast<std::size_t>(r.rating.label)];
            ++rated;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void printLosses(const std::string& name, Losses losses) {
    if (losses.balls.empty()) {
        return;
    }
    std::sort(losses.balls.begin(), losses.balls.end());
    double sum = 0;
    for (const double loss : losses.balls) {
        sum += loss;
    }
    const auto at = [&](double share) {
        return losses.balls[static_cast<std::size_t>(share * (losses.balls.size() - 1))];
    };
    const auto moves = static_cast<double>(losses.balls.size());
    std::printf(
        "%s: %zu moves rated, mean loss %.2f balls; p50 %.2f p75 %.2f p90 %.2f p95 %.2f "
        "p99 %.2f\n",
        name.c_str(), losses.balls.size(), sum / moves, at(0.5), at(0.75), at(0.9), at(0.95),
        at(0.99));
    std::printf("  the review's average %.2f balls; %d moves gave the match away\n",
                losses.counted / moves, losses.gaveMatchAway);
    const char* names[match::kMoveLabels] = {"best", "good", "inaccuracy", "mistake", "blunder"};
    for (std::size_t i = 0; i < match::kMoveLabels; ++i) {
        std::printf("  %-10s %5d  %5.1f %%\n", names[i], losses.labels[i],
                    100.0 * losses.labels[i] / moves);
    }
    std::printf("  loss above 0.5 / 1 / 2 / 3 / 4 / 6 / 8 balls:");
    for (const double edge : {0.5, 1.0, 2.0, 3.0, 4.0, 6.0, 8.0}) {
        const auto above = std::count_if(losses.balls.begin(), losses.balls.end(),
                                         [edge](double loss) { return loss > edge; });
        std::printf(" %.1f %%", 100.0 * static_cast<double>(above) / moves);
    }
    std::printf("\n");
}

Outcome playMatch(const Options& options, int index, Spending& firstSpent, Spending& secondSpent,
                  std::uint32_t& openingSeed, PlayedMoves& played) {
    const int n = options.size;
    const int pair = index / 2;
    const Cell firstColour = index % 2 == 0 ? Cell::Green : Cell::Red;
    openingSeed = options.seed * 100'003u + static_cast<std::uint32_t>(pair);
    Opening start = opening(options, pair, pair % 2 == 0 ? Cell::Green : Cell::Red, openingSeed);
    Board& board = start.board;
    Cell colour = start.toMove;
    played.match.tableSize = n;
    played.match.opening = board;
    const bool verbose = options.only.has_value();
    if (verbose) {
        std::printf("opening, %s to move:\n", colour == Cell::Green ? "green" : "red");
        printBoard(board, n);
    }

    bool capped = true;
    for (int ply = 0; ply < kMoveCap; ++ply) {
        const bool greenMoves = canMoveByTheRules(board, n, Cell::Green);
        const bool redMoves = canMoveByTheRules(board, n, Cell::Red);
        if (countOf(board, n, Cell::Empty) == 0 || countOf(board, n, Cell::Green) == 0 ||
            countOf(board, n, Cell::Red) == 0 || (!greenMoves && !redMoves)) {
            capped = false;
            break;
        }
        if (canMoveByTheRules(board, n, colour)) {
            const bool firstToMove = colour == firstColour;
            const std::optional<CandidateMove> move =
                choose(firstToMove ? options.first : options.second, board, n, colour,
                       options.budget, firstToMove ? firstSpent : secondSpent);
            if (!move) {
                std::fprintf(stderr, "no move from a side that can move\n");
                std::exit(2);
            }
            played.match.moves.push_back({board, colour, *move, {}, {}});
            played.byFirst.push_back(firstToMove);
            play(board, colour, *move);
            if (verbose) {
                std::printf("%s (%d, %d) -> (%d, %d)\n", colour == Cell::Green ? "green" : "red",
                            move->fromX, move->fromY, move->toX, move->toY);
                printBoard(board, n);
            }
        }
        colour = match::opponentOf(colour);
    }
    if (capped) {
        return {};
    }
    return {countOf(board, n, firstColour), countOf(board, n, match::opponentOf(firstColour))};
}

std::optional<Strength> strengthOf(std::string_view name) {
    if (name == "easy") {
        return Strength::Easy;
    }
    if (name == "normal") {
        return Strength::Normal;
    }
    if (name == "hard") {
        return Strength::Hard;
    }
    return std::nullopt;
}

std::optional<Options> parse(int argc, char** argv) {
    if (argc < 3) {
        return std::nullopt;
    }
    Options options;
    const auto first = strengthOf(argv[1]);
    const auto second = strengthOf(argv[2]);
    if (!first || !second) {
        return std::nullopt;
    }
    options.first = *first;
    options.second = *second;
    options.firstName = argv[1];
    options.secondName = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--holed") {
            options.holed = true;
            continue;
        }
        if (flag == "--rate") {
            options.rate = true;
            continue;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const long value = std::strtol(argv[++i], nullptr, 10);
        if (flag == "--matches") {
            options.matches = static_cast<int>(value);
        } else if (flag == "--size" && value >= 5 && value <= 7) {
            options.size = static_cast<int>(value);
        } else if (flag == "--seed") {
            options.seed = static_cast<std::uint32_t>(value);
        } else if (flag == "--nodes" && value > 0) {
            options.budget.maxNodes = static_cast<std::uint64_t>(value);
        } else if (flag == "--match") {
            options.only = static_cast<int>(value);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

void printTimes(const std::string& name, std::vector<double> ms) {
    if (ms.empty()) {
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s: %zu moves, median %.3f ms, max %.3f ms per move\n", name.c_str(), ms.size(),
                ms[ms.size() / 2], ms.back());
}

void printSearch(const std::string& name, const Spending& spending) {
    if (spending.searches == 0) {
        return;
    }
    double seconds = 0;
    for (const double ms : spending.milliseconds) {
        seconds += ms / 1000;
    }
    std::printf("%s search: %.2f M nodes/s, mean completed depth %.2f\n", name.c_str(),
                static_cast<double>(spending.nodes) / seconds / 1e6,
                static_cast<double>(spending.depthSum) / spending.searches);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: %s easy|normal|hard easy|normal|hard [--matches N] [--size 5|6|7] "
                     "[--seed N] [--holed] [--nodes N] [--match K] [--rate]\n",
                     argv[0]);
        return 1;
    }
    const Options& options = *parsed;
    Spending firstSpent;
    Spending secondSpent;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    std::vector<std::string> lost;
    Losses firstLosses;
    Losses secondLosses;
    const int begin = options.only.value_or(0);
    const int end = options.only ? begin + 1 : options.matches;
    for (int index = begin; index < end; ++index) {
        std::uint32_t openingSeed = 0;
        PlayedMoves played;
        const Outcome outcome =
            playMatch(options, index, firstSpent, secondSpent, openingSeed, played);
        if (options.rate) {
            rateMatch(played, firstLosses, secondLosses);
        }
        if (outcome.firstBalls > outcome.secondBalls) {
            ++wins;
        } else if (outcome.firstBalls == outcome.secondBalls) {
            ++draws;
        } else {
            ++losses;
            char line[160];
            std::snprintf(line, sizeof line,
                          "lost match %d (%s as %s, %s moved first, opening seed %u): %d to %d",
                          index, options.firstName.c_str(), index % 2 == 0 ? "green" : "red",
                          (index / 2) % 2 == 0 ? "green" : "red", openingSeed, outcome.firstBalls,
                          outcome.secondBalls);
            lost.emplace_back(line);
        }
    }

    const int played = end - begin;
    std::printf("%s vs %s on %dx%d%s, %d matches, seed %u, hard budget %llu nodes\n",
                options.firstName.c_str(), options.secondName.c_str(), options.size, options.size,
                options.holed ? " holed" : "", played, options.seed,
                static_cast<unsigned long long>(options.budget.maxNodes));
    std::printf("%s: %d wins, %d draws, %d losses, win rate %.1f %%\n", options.firstName.c_str(),
                wins, draws, losses, 100.0 * wins / played);
    printTimes(options.firstName + " (first)", firstSpent.milliseconds);
    printTimes(options.secondName + " (second)", secondSpent.milliseconds);
    printSearch(options.firstName + " (first)", firstSpent);
    printSearch(options.secondName + " (second)", secondSpent);
    for (const std::string& line : lost) {
        std::printf("%s\n", line.c_str());
    }
    printLosses(options.firstName + " (first), review", firstLosses);
    printLosses(options.secondName + " (second), review", secondLosses);
    return 0;
}
