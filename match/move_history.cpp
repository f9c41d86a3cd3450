// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/move_history.h"

#include <utility>

namespace match {

// Keeps a match as a list of positions, an index to the current one, and a buffer of steps not yet
// tied to a position. note fills the buffer and record hands it to the new position; a successful
// step back or forward empties it. Until begin or restore has supplied a position, note and record
// do nothing.
void MoveHistory::begin(const PlayedPosition& opening) {
    m_positions.assign(1, opening);
    m_current = 0;
    m_noted.clear();
}

void MoveHistory::note(const RecordedStep& step) {
    if (!m_positions.empty()) {
        m_noted.push_back(step);
    }
}

void MoveHistory::record(PlayedPosition position) {
    if (m_positions.empty()) {
        return;  // no match has started
    }
    position.steps = std::move(m_noted);
    m_noted.clear();
    // Drops what was taken back: with five positions and the current index 2, three stay and the
    // new one gets index 3.
    m_positions.resize(m_current + 1);
    m_positions.push_back(std::move(position));
    m_current = m_positions.size() - 1;
}

std::optional<PlayedPosition> MoveHistory::stepBack() {
    std::size_t at = m_current;
    // With opening, player, computer and current index 2, this stops at 1, and the match returns
    // to index 0.
    while (at > 0 && m_positions[at].madeBy == Step::ComputerMove) {
        --at;
    }
    if (at == 0) {
        return std::nullopt;
    }
    m_current = at - 1;
    m_noted.clear();
    return m_positions[m_current];
}

std::optional<PlayedPosition> MoveHistory::stepForward() {
    if (m_current + 1 >= m_positions.size()) {
        return std::nullopt;
    }
    ++m_current;
    m_noted.clear();
    while (m_current + 1 < m_positions.size() &&
           m_positions[m_current + 1].madeBy == Step::ComputerMove) {
        ++m_current;
    }
    return m_positions[m_current];
}

std::vector<RecordedStep> MoveHistory::playedSteps() const {
    std::vector<RecordedStep> steps;
    for (std::size_t i = 1; i <= m_current && i < m_positions.size(); ++i) {
        steps.insert(steps.end(), m_positions[i].steps.begin(), m_positions[i].steps.end());
    }
    steps.insert(steps.end(), m_noted.begin(), m_noted.end());
    return steps;
}

bool MoveHistory::restore(std::vector<PlayedPosition> positions, std::size_t current,
                          std::vector<RecordedStep> noted) {
    // Also refuses an empty list, since no index is below its size of 0.
    if (current >= positions.size()) {
        return false;
    }
    m_positions = std::move(positions);
    m_current = current;
    m_noted = std::move(noted);
    return true;
}

}  // namespace match
