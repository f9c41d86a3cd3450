// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "search/position.h"

namespace search {

// How much a search may spend. The node count is the limit that decides:
// the same position with the same count gives the same move on any machine.
// The default count keeps a move to about 80 ms (median) and 300 ms at most
// on a two-core desktop, measured over whole matches with bench/arena.cpp.
// The time is a guard for a machine too slow for the count; when it strikes,
// the move depends on the machine's speed.
struct Budget {
    std::uint64_t maxNodes = 300'000;
    std::chrono::milliseconds maxTime{350};  // zero: no time limit
    int maxDepth = 64;                       // at most 64
    bool useTable = true;                    // the transposition table
};

struct Result {
    std::optional<Move> move;  // nothing: the side cannot move and passes
    int depth = 0;             // the deepest search that completed
    std::uint64_t nodes = 0;
    int score = 0;  // for the side to move, 100 to a ball (see evaluation.h)
    // The score of the move asked to be scored, from the same iteration,
    // and from the iteration one ply less deep (nothing at depth 1). Either
    // alone leans towards the side that has the last move within the
    // horizon; the review takes both, one leaning each way.
    std::optional<int> scoredScore;
    std::optional<int> scoredScoreOneLess;
};

// The move of side (kGreen or kRed) that a search looking several moves ahead
// finds best: iterative deepening of an alpha-beta search. The move comes
// from the deepest iteration that completed within the budget. Another
// thread may set cancel to stop the search early; if not even the first
// iteration completed, the move is a legal one ordered first, by the balls
// it gains at once. Pure: reads nothing but its arguments and keeps nothing,
// so it may run on a worker thread, several searches at once.
//
// Given a legal move to score, the search also gives that move's exact
// score from the same iteration as the best move's, so that a move the
// search did not choose is compared with the one it did on equal terms, at
// the same depth and within the same budget: in every iteration that move
// is searched with the full window rather than proved no better. Any copy
// to its target stands for a copy.
Result bestMove(const Position& pos, int side, const Budget& budget,
                const std::atomic<bool>* cancel = nullptr,
                std::optional<Move> scored = std::nullopt);

// What a search works in: its transposition table (up to 4 MiB) and a list
// of moves for each ply. A thread that runs one search after another (a
// review's worker) keeps one and hands it to each, so that the memory is
// made once; each search clears the table first, so a kept memory gives the
// same result as a new one. One search at a time.
class SearchMemory {
public:
    SearchMemory();
    ~SearchMemory();
    SearchMemory(const SearchMemory&) = delete;
    SearchMemory& operator=(const SearchMemory&) = delete;

    struct Parts;

private:
    friend Result bestMove(const Position&, int, const Budget&, SearchMemory&,
                           const std::atomic<bool>*, std::optional<Move>);
    std::unique_ptr<Parts> m_parts;
};

// The same search in a memory kept by the caller.
Result bestMove(const Position& pos, int side, const Budget& budget, SearchMemory& memory,
                const std::atomic<bool>* cancel = nullptr,
                std::optional<Move> scored = std::nullopt);

}  // namespace search
