// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/background_thinker.h"

#include "match/board_search.h"

namespace match {

// At most one worker thread searches at a time, on its own copy of the board: start launches it,
// answer is polled and hands over each result once, and cancel abandons it.
BackgroundThinker::BackgroundThinker(search::Budget budget) : m_budget(budget) {}

BackgroundThinker::~BackgroundThinker() {
    cancel();
}

void BackgroundThinker::start(const Board& board, int tableSize, Cell side) {
    // Assigning to a std::thread that is still joinable terminates the program, so any earlier
    // worker is joined before the flags are reset.
    cancel();
    m_stop.store(false);
    m_done.store(false);
    m_worker = std::thread([this, board, tableSize, side] {
        const SearchedMove result = searchMove(board, tableSize, side, m_budget, &m_stop);
        m_answer = Answer{board, result.move};
        m_done.store(true, std::memory_order_release);
    });
}

std::optional<Answer> BackgroundThinker::answer() {
    if (!m_worker.joinable() || !m_done.load(std::memory_order_acquire)) {
        return std::nullopt;
    }
    // After the join the thread is no longer joinable, so further calls return nullopt until the
    // next start.
    m_worker.join();
    return m_answer;
}

void BackgroundThinker::cancel() {
    if (m_worker.joinable()) {
        m_stop.store(true);
        m_worker.join();
    }
}

}  // namespace match
