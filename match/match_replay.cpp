// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_replay.h"

#include <optional>
#include <sstream>

#include "match/moves.h"
#include "match/record_names.h"

namespace match {

namespace {

std::optional<int> tableSizeOf(const MatchRecord& record) {
    const std::optional<std::string> size = record.header("size");
    if (size == "5" || size == "6" || size == "7") {
        return (*size)[0] - '0';
    }
    return std::nullopt;
}

// The value of the header of that name, as one of the names listed.
template <typename Value, std::size_t N>
std::optional<Value> headerNamed(const MatchRecord& record, std::string_view header,
                                 const Names<Value> (&names)[N]) {
    const std::optional<std::string> text = record.header(header);
    return text ? named(*text, names) : std::nullopt;
}

bool onTable(CellName cell, int tableSize) {
    return cell.column <= tableSize && cell.row <= tableSize;
}

// The holes named by the "holes" header, "b1 d2" or "none", cut into board.
bool cutHoles(Board& board, const std::string& holes, int tableSize) {
    if (holes == "none") {
        return true;
    }
    std::istringstream words(holes);
    std::string word;
    bool any = false;
    while (words >> word) {
        const std::optional<CellName> cell = readCell(word);
        if (!cell || !onTable(*cell, tableSize)) {
            return false;
        }
        board.set(cell->column, cell->row, Cell::Blocked);
        any = true;
    }
    return any;
}

}  // namespace

std::optional<ReplayedMove> replayMove(const Board& board, CellName from, CellName to,
                                       int tableSize) {
    const RecordedStep step{RecordedStep::Kind::Move, from, to};
    if (!onTable(step.from, tableSize) || !onTable(step.to, tableSize)) {
        return std::nullopt;
    }
    const Cell mover = board.at(step.from.column, step.from.row);
    const MoveKind reach = moveReach(step.from.column, step.from.row, step.to.column, step.to.row);
    if ((mover != Cell::Green && mover != Cell::Red) || reach == MoveKind::None ||
        board.at(step.to.column, step.to.row) != Cell::Empty) {
        return std::nullopt;
    }
    ReplayedMove move;
    move.before = board;
    move.mover = mover;
    move.move = {static_cast<std::uint8_t>(step.to.column), static_cast<std::uint8_t>(step.to.row),
                 static_cast<std::uint8_t>(step.from.column),
                 static_cast<std::uint8_t>(step.from.row)};
    Board& after = move.afterMove;
    after = board;
    if (reach == MoveKind::Jump) {
        after.set(step.from.column, step.from.row, Cell::Empty);
    }
    after.set(step.to.column, step.to.row, mover);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (after.at(step.to.column + dx, step.to.row + dy) == opponentOf(mover)) {
                after.set(step.to.column + dx, step.to.row + dy, mover);
            }
        }
    }
    move.after = after;
    return move;
}

std::variant<ReplayedMatch, ReplayError> replayRecord(const MatchRecord& record) {
    const std::optional<int> size = tableSizeOf(record);
    const std::optional<TableStyle> style = headerNamed(record, "style", kStyleNames);
    const std::optional<GameMode> red = headerNamed(record, "red", kRedPlayerNames);
    const std::optional<std::string> holes = record.header("holes");
    if (!size || !style || !red) {
        return ReplayError{0, "the record names no table size, style or red player of the game's"};
    }
    ReplayedMatch replayed;
    replayed.tableSize = *size;
    replayed.tableStyle = *style;
    replayed.redPlayer = *red;
    const int n = *size;
    Board& opening = replayed.opening;
    opening.reset(n);
    opening.set(1, 1, Cell::Green);
    opening.set(n, n, Cell::Green);
    opening.set(1, n, Cell::Red);
    opening.set(n, 1, Cell::Red);
    if (holes && !cutHoles(opening, *holes, n)) {
        return ReplayError{0, "the holes are not cells of the table"};
    }

    Board* table = &opening;
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        const RecordedStep& step = record.steps[i];
        if (step.kind == RecordedStep::Kind::Wipe) {
            if (!onTable(step.to, n) || table->at(step.to.column, step.to.row) == Cell::Blocked) {
                return ReplayError{i + 1, "a wipe of a cell that is not on the table"};
            }
            table->set(step.to.column, step.to.row, Cell::Empty);
            continue;
        }
        std::optional<ReplayedMove> move = replayMove(*table, step.from, step.to, n);
        if (!move) {
            return ReplayError{i + 1, "a move the rules do not allow there"};
        }
        replayed.moves.push_back(std::move(*move));
        table = &replayed.moves.back().after;
    }
    return replayed;
}

BallCounts countBalls(const Board& board, int tableSize) {
    BallCounts counts;
    for (int x = 1; x <= tableSize; ++x) {
        for (int y = 1; y <= tableSize; ++y) {
            counts.green += board.at(x, y) == Cell::Green;
            counts.red += board.at(x, y) == Cell::Red;
        }
    }
    return counts;
}

}  // namespace match
