// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/move_history.h"

namespace match {

void MoveHistory::begin(const PlayedPosition& opening) {
    m_positions.assign(1, opening);
    m_current = 0;
}

void MoveHistory::record(const PlayedPosition& position) {
    if (m_positions.empty()) {
        return;  // no match has started
    }
    m_positions.resize(m_current + 1);
    m_positions.push_back(position);
    m_current = m_positions.size() - 1;
}

std::optional<PlayedPosition> MoveHistory::stepBack() {
    std::size_t at = m_current;
    while (at > 0 && m_positions[at].madeBy == Step::ComputerMove) {
        --at;
    }
    if (at == 0) {
        return std::nullopt;
    }
    m_current = at - 1;
    return m_positions[m_current];
}

std::optional<PlayedPosition> MoveHistory::stepForward() {
    if (m_current + 1 >= m_positions.size()) {
        return std::nullopt;
    }
    ++m_current;
    while (m_current + 1 < m_positions.size() &&
           m_positions[m_current + 1].madeBy == Step::ComputerMove) {
        ++m_current;
    }
    return m_positions[m_current];
}

}  // namespace match
