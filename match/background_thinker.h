// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <thread>

#include "match/thinker.h"
#include "search/best_move.h"

namespace match {

// The program's thinker: each search runs on a worker thread with its own
// copy of the board. Cancelling asks the search to stop at its next node and
// waits for it, which takes well under a millisecond, so an abandoned match
// or a quit never waits for a whole search.
class BackgroundThinker : public Thinker {
public:
    explicit BackgroundThinker(search::Budget budget = {});
    ~BackgroundThinker() override;

    void start(const Board& board, int tableSize, Cell side) override;
    std::optional<Answer> answer() override;
    void cancel() override;

private:
    search::Budget m_budget;
    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    Answer m_answer;  // written by the worker before m_done, read after it
};

}  // namespace match
