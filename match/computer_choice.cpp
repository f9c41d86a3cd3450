// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/computer_choice.h"

#include <vector>

namespace match {

namespace {

struct Scored {
    CandidateMove move;
    int gain = 0;  // green balls converted
};

int greenAround(const Board& board, int x, int y) {
    int count = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            count += board.at(x + dx, y + dy) == Cell::Green ? 1 : 0;
        }
    }
    return count;
}

// Every red move to an empty cell, in scan order; redBalls counts the red
// balls met.
template <typename Visit>
void forEachRedMove(const Board& board, int tableSize, int& redBalls, Visit visit) {
    redBalls = 0;
    for (int x = 1; x <= tableSize; ++x) {
        for (int y = 1; y <= tableSize; ++y) {
            if (board.at(x, y) != Cell::Red) {
                continue;
            }
            ++redBalls;
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -2; dy <= 2; ++dy) {
                    if (board.at(x + dx, y + dy) == Cell::Empty) {
                        visit(CandidateMove{
                            static_cast<std::uint8_t>(x + dx), static_cast<std::uint8_t>(y + dy),
                            static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
                    }
                }
            }
        }
    }
}

// Easy: the first of the largest gains.
CandidateMove easyChoice(const std::vector<Scored>& list) {
    const Scored* best = &list.front();
    for (const Scored& entry : list) {
        if (entry.gain > best->gain) {
            best = &entry;
        }
    }
    return best->move;
}

// Normal: a later entry takes over when it gains more, or when it is a copy
// replacing a jump and gains at most one ball less. The entry that takes
// over becomes the new standard, gain and kind alike.
CandidateMove normalChoice(const std::vector<Scored>& list) {
    const Scored* current = &list.front();
    for (const Scored& entry : list) {
        const bool gainsMore = entry.gain > current->gain;
        const bool copyForJump =
            entry.move.isCopy() && !current->move.isCopy() && entry.gain >= current->gain - 1;
        if (gainsMore || copyForJump) {
            current = &entry;
        }
    }
    return current->move;
}

// When nothing converts: the first move if the list ends with a copy;
// otherwise the last copy after the first entry, or failing that the first.
CandidateMove fallbackChoice(const std::vector<CandidateMove>& list) {
    if (list.back().isCopy()) {
        return list.front();
    }
    for (std::size_t i = list.size() - 1; i >= 1; --i) {
        if (list[i].isCopy()) {
            return list[i];
        }
    }
    return list.front();
}

}  // namespace

std::optional<CandidateMove> chooseComputerMove(const Board& board, int tableSize,
                                                GameMode strength) {
    std::vector<Scored> converting;
    int redBalls = 0;
    forEachRedMove(board, tableSize, redBalls, [&](const CandidateMove& move) {
        if (const int gain = greenAround(board, move.toX, move.toY); gain > 0) {
            converting.push_back({move, gain});
        }
    });
    // With its last ball Normal does not chase a small gain.
    const bool lastBallRule = strength == GameMode::Normal && redBalls == 1 &&
                              !converting.empty() && converting.front().gain < 3;
    if (!converting.empty() && !lastBallRule) {
        return strength == GameMode::Normal ? normalChoice(converting) : easyChoice(converting);
    }

    std::vector<CandidateMove> all;
    forEachRedMove(board, tableSize, redBalls,
                   [&](const CandidateMove& move) { all.push_back(move); });
    if (all.empty()) {
        return std::nullopt;
    }
    return fallbackChoice(all);
}

}  // namespace match
