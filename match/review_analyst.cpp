// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/review_analyst.h"

#include "match/usable_cpus.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace match {

ThreadedAnalyst::ThreadedAnalyst(search::Budget budget, unsigned threads)
    : m_budget(budget), m_threads(threads > 0 ? threads : usableCpus()) {}

ThreadedAnalyst::~ThreadedAnalyst() {
    stop();
}

void ThreadedAnalyst::start(const ReplayedMatch& match) {
    stop();
    m_match = match;
    m_next = 0;
    m_stop = false;
    const std::size_t workers = std::min<std::size_t>(m_threads, match.moves.size());
    for (std::size_t i = 0; i < workers; ++i) {
        m_workers.emplace_back([this] { work(); });
    }
}

void ThreadedAnalyst::work() {
    const std::size_t moves = m_match.moves.size();
    search::SearchMemory memory;  // made once for all the moves this worker rates
    for (std::size_t i = m_next++; i < moves && !m_stop; i = m_next++) {
        const ReplayedMove& move = m_match.moves[i];
        std::optional<MoveRating> rating = rateMove(move.before, m_match.tableSize, move.mover,
                                                    move.move, m_budget, &m_stop, &memory);
        if (rating) {
            const std::lock_guard lock(m_mutex);
            m_rated.push_back({i, *rating});
        }
    }
}

std::vector<Analyst::Rated> ThreadedAnalyst::takeRated() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_rated, {});
}

void ThreadedAnalyst::scoreTry(const Board& board, int tableSize, Cell mover,
                               const CandidateMove& tried) {
    stopTry();
    m_stopTry = false;
    m_tryWorker = std::thread([this, board, tableSize, mover, tried] {
        const std::optional<MoveRating> rating =
            rateMove(board, tableSize, mover, tried, m_budget, &m_stopTry);
        if (rating) {
            const std::lock_guard lock(m_mutex);
            m_triedRating = rating;
        }
    });
}

std::optional<MoveRating> ThreadedAnalyst::takeTriedRating() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_triedRating, std::nullopt);
}

void ThreadedAnalyst::stopTry() {
    m_stopTry = true;
    if (m_tryWorker.joinable()) {
        m_tryWorker.join();
    }
    const std::lock_guard lock(m_mutex);
    m_triedRating.reset();
}

void ThreadedAnalyst::stop() {
    m_stop = true;
    for (std::thread& worker : m_workers) {
        worker.join();
    }
    m_workers.clear();
    stopTry();
    {
        const std::lock_guard lock(m_mutex);
        m_rated.clear();
    }
    // The workers' tables went back to the malloc arenas of their threads,
    // which glibc keeps for the next thread rather than give back: a review
    // closed should leave the memory it used to the system.
    malloc_trim(0);
}

}  // namespace match
