// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/best_move.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "search/evaluation.h"
#include "search/position.h"
#include "search/transposition_table.h"

namespace search {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxPly = 64;
constexpr int kInfinity = 30000;
// The table has about a slot for each node the budget allows, up to 4 MB:
// a short search should not pay for clearing a large one.
constexpr int kMinTableSizeLog2 = 10;
constexpr int kMaxTableSizeLog2 = 18;
// The clock and the cancel flag are read once per this many nodes.
constexpr std::uint64_t kPollInterval = 1024;

// The order in which moves are tried: the more balls a move gains at once,
// the sooner, a copy's new ball counted as one; a jump loses a little for
// the balls of its own next to the cell it leaves, which the other side may
// enter. Good moves first make most of the others fail fast.
int orderScore(const Position& pos, int side, Move move) {
    const int captured = std::popcount(capturedBy(pos, side, move));
    if (move.isCopy()) {
        return 4 * (2 * captured + 1);
    }
    return 4 * 2 * captured - std::popcount(kCellMasks.near[move.from()] & pos.balls[side]);
}

struct MoveList {
    std::array<Move, kMaxMoves> moves;
    std::array<int, kMaxMoves> scores;
    int count = 0;

    void fill(const Position& pos, int side, Move first) {
        count = generateMoves(pos, side, moves.data());
        for (int i = 0; i < count; ++i) {
            scores[i] = moves[i] == first ? kInfinity : orderScore(pos, side, moves[i]);
        }
    }

    // Brings the best of the moves from i on to place i: a full sort would be
    // wasted on the moves a cut-off never reaches.
    Move pick(int i) {
        const int best = static_cast<int>(
            std::max_element(scores.begin() + i, scores.begin() + count) - scores.begin());
        std::swap(moves[i], moves[best]);
        std::swap(scores[i], scores[best]);
        return moves[i];
    }
};

}  // namespace

struct SearchMemory::Parts {
    std::optional<TranspositionTable> table;
    std::array<MoveList, kMaxPly + 1> lists;
};

SearchMemory::SearchMemory() : m_parts(std::make_unique<Parts>()) {}
SearchMemory::~SearchMemory() = default;

namespace {

// The table of the size the budget asks for, emptied: one kept from an
// earlier search of the same size is cleared rather than made again.
TranspositionTable* preparedTable(const Budget& budget, std::optional<TranspositionTable>& table) {
    if (!budget.useTable) {
        return nullptr;
    }
    const int sizeLog2 = std::clamp(static_cast<int>(std::bit_width(budget.maxNodes)),
                                    kMinTableSizeLog2, kMaxTableSizeLog2);
    if (table && table->sizeLog2() == sizeLog2) {
        table->clear();
    } else {
        table.emplace(sizeLog2);
    }
    return &*table;
}

class Search {
public:
    Search(const Budget& budget, const std::atomic<bool>* cancel, SearchMemory::Parts& memory)
        : m_budget(budget),
          m_cancel(cancel),
          m_start(Clock::now()),
          m_table(preparedTable(budget, memory.table)),
          m_lists(memory.lists) {}

    Result run(const Position& pos, int side, std::optional<Move> scored);

private:
    // Counts a node; true once the budget is spent or the search cancelled.
    bool outOfBudget();
    int negamax(const Position& pos, int side, std::uint64_t key, int depth, int ply, int alpha,
                int beta);
    // The score of a move: the first of a node searched with the full window;
    // each later one with a null window first, which cheaply proves most of
    // them no better, and again with the full window when one is.
    int scoreChild(const Position& pos, int side, std::uint64_t key, Move move, int depth, int ply,
                   int alpha, int beta, bool first);

    const Budget& m_budget;
    const std::atomic<bool>* m_cancel;
    Clock::time_point m_start;
    std::uint64_t m_nodes = 0;
    bool m_stopped = false;
    TranspositionTable* m_table;  // nothing: the budget uses none
    std::array<MoveList, kMaxPly + 1>& m_lists;
};

bool Search::outOfBudget() {
    if (m_stopped) {
        return true;
    }
    ++m_nodes;
    if (m_nodes >= m_budget.maxNodes) {
        m_stopped = true;
    } else if (m_nodes % kPollInterval == 1) {
        const bool cancelled = m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed);
        const bool late =
            m_budget.maxTime.count() > 0 && Clock::now() - m_start >= m_budget.maxTime;
        m_stopped = cancelled || late;
    }
    return m_stopped;
}

int Search::scoreChild(const Position& pos, int side, std::uint64_t key, Move move, int depth,
                       int ply, int alpha, int beta, bool first) {
    Position child = pos;
    const Bits captured = playMove(child, side, move);
    const std::uint64_t childKey = keyAfter(key, side, move, captured);
    const int other = 1 - side;
    if (first) {
        return -negamax(child, other, childKey, depth - 1, ply + 1, -beta, -alpha);
    }
    const int score = -negamax(child, other, childKey, depth - 1, ply + 1, -alpha - 1, -alpha);
    if (score > alpha && score < beta) {
        return -negamax(child, other, childKey, depth - 1, ply + 1, -beta, -alpha);
    }
    return score;
}

int Search::negamax(const Position& pos, int side, std::uint64_t key, int depth, int ply, int alpha,
                    int beta) {
    if (outOfBudget()) {
        return 0;
    }
    if (const std::optional<int> decided = decidedScore(pos, side)) {
        return *decided;
    }
    if (depth == 0) {
        return evaluate(pos, side);
    }

    // A stored bound counts only for a search of exactly this depth, never a
    // deeper one: so the table saves work without changing any score, and a
    // search to a given depth finds the same move with the table as without.
    Move stored;
    if (m_table) {
        if (const TableEntry* entry = m_table->find(key)) {
            stored = entry->move;
            if (entry->depth == depth &&
                (entry->bound == Bound::Exact ||
                 (entry->bound == Bound::Lower && entry->score >= beta) ||
                 (entry->bound == Bound::Upper && entry->score <= alpha))) {
                return entry->score;
            }
        }
    }

    MoveList& list = m_lists[ply];
    list.fill(pos, side, stored);
    if (list.count == 0) {
        // Stopped, and the match still open: the other side moves again.
        return -negamax(pos, 1 - side, keyAfterPass(key), depth - 1, ply + 1, -beta, -alpha);
    }

    const int originalAlpha = alpha;
    int best = -kInfinity;
    Move bestMove;
    for (int i = 0; i < list.count; ++i) {
        const Move move = list.pick(i);
        const int score = scoreChild(pos, side, key, move, depth, ply, alpha, beta, i == 0);
        if (m_stopped) {
            return 0;
        }
        if (score > best) {
            best = score;
            bestMove = move;
            alpha = std::max(alpha, score);
            if (alpha >= beta) {
                break;
            }
        }
    }
    if (m_table) {
        const Bound bound = best <= originalAlpha ? Bound::Upper
                            : best >= beta        ? Bound::Lower
                                                  : Bound::Exact;
        m_table->store({key, static_cast<std::int16_t>(best), bestMove,
                        static_cast<std::int8_t>(depth), bound});
    }
    return best;
}

// Whether two moves leave the same position: every copy to a cell does.
bool sameOutcome(Move a, Move b) {
    return a.to() == b.to() && ((a.isCopy() && b.isCopy()) || a.from() == b.from());
}

// The root keeps its own list: the best move of each iteration goes to the
// front and the others keep their order, so that which of two equal moves is
// chosen never depends on the table.
Result Search::run(const Position& pos, int side, std::optional<Move> scored) {
    std::vector<Move> moves(kMaxMoves);
    moves.resize(static_cast<std::size_t>(generateMoves(pos, side, moves.data())));
    Result result;
    if (moves.empty()) {
        return result;
    }
    std::stable_sort(moves.begin(), moves.end(), [&](Move a, Move b) {
        return orderScore(pos, side, a) > orderScore(pos, side, b);
    });

    const std::uint64_t key = positionKey(pos, side);
    const int maxDepth = std::clamp(m_budget.maxDepth, 1, kMaxPly);
    for (int depth = 1; depth <= maxDepth; ++depth) {
        if (outOfBudget()) {
            break;
        }
        int alpha = -kInfinity;
        std::size_t bestIndex = 0;
        std::optional<int> scoredScore;
        for (std::size_t i = 0; i < moves.size() && !m_stopped; ++i) {
            const bool exact = scored && sameOutcome(moves[i], *scored);
            const int score = scoreChild(pos, side, key, moves[i], depth, 1,
                                         exact ? -kInfinity : alpha, kInfinity, i == 0 || exact);
            if (exact) {
                scoredScore = score;
            }
            if (!m_stopped && score > alpha) {
                alpha = score;
                bestIndex = i;
            }
        }
        if (m_stopped) {
            break;
        }
        result.scoredScoreOneLess = result.scoredScore;
        result.scoredScore = scoredScore;
        std::rotate(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(bestIndex),
                    moves.begin() + static_cast<std::ptrdiff_t>(bestIndex) + 1);
        result.depth = depth;
        result.score = alpha;
    }

    result.move = moves.front();
    result.nodes = m_nodes;
    return result;
}

}  // namespace

Result bestMove(const Position& pos, int side, const Budget& budget,
                const std::atomic<bool>* cancel, std::optional<Move> scored) {
    SearchMemory memory;
    return bestMove(pos, side, budget, memory, cancel, scored);
}

Result bestMove(const Position& pos, int side, const Budget& budget, SearchMemory& memory,
                const std::atomic<bool>* cancel, std::optional<Move> scored) {
    Search search(budget, cancel, *memory.m_parts);
    return search.run(pos, side, scored);
}

}  // namespace search
