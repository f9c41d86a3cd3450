// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "match/match_replay.h"
#include "match/move_rating.h"
#include "search/best_move.h"

namespace match {

// What rates a review's moves, away from the screen: the program's works on
// threads of its own, the tests' may answer at once.
class Analyst {
public:
    virtual ~Analyst() = default;

    // Starts rating every move of the match, first moves first; drops any
    // work under way.
    virtual void start(const ReplayedMatch& match) = 0;

    // The ratings that have come in since the last call, by move index
    // (0 for move 1).
    struct Rated {
        std::size_t move = 0;
        MoveRating rating;
    };
    virtual std::vector<Rated> takeRated() = 0;

    // Rates a move tried again on board, in place of the one played there;
    // its rating comes through takeTriedRating. A try handed over before
    // the last one was judged takes its place.
    virtual void scoreTry(const Board& board, int tableSize, Cell mover,
                          const CandidateMove& tried) = 0;
    virtual std::optional<MoveRating> takeTriedRating() = 0;

    // Stops everything under way; nothing more comes.
    virtual void stop() = 0;
};

// The program's analyst: a worker for each CPU this process may use (or as
// many as threads says), each with a search memory of its own for all the
// moves it rates, and each taking the next move not yet rated, so the first
// moves of the match come first and the graph fills in from the left; a try
// is judged on a thread of its own, beside them. Stopping asks every search to stop at
// its next node and waits for them, which takes well under a millisecond.
class ThreadedAnalyst : public Analyst {
public:
    explicit ThreadedAnalyst(search::Budget budget = reviewBudget(), unsigned threads = 0);
    ~ThreadedAnalyst() override;

    void start(const ReplayedMatch& match) override;
    std::vector<Rated> takeRated() override;
    void scoreTry(const Board& board, int tableSize, Cell mover,
                  const CandidateMove& tried) override;
    std::optional<MoveRating> takeTriedRating() override;
    void stop() override;

private:
    void work();
    void stopTry();

    search::Budget m_budget;
    unsigned m_threads;
    ReplayedMatch m_match;  // read by the workers, written only while none runs
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_stopTry{false};
    std::vector<std::thread> m_workers;
    std::thread m_tryWorker;
    std::mutex m_mutex;  // guards what follows
    std::vector<Rated> m_rated;
    std::optional<MoveRating> m_triedRating;
};

}  // namespace match
