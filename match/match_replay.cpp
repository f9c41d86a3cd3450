// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_replay.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <tuple>

#include "match/move_reach.h"
#include "match/record_names.h"

namespace match {

namespace {

// The value of the header of that name, as one of the names listed.
template <typename Value, std::size_t N>
std::optional<Value> headerNamed(const MatchRecord& record, std::string_view header,
                                 const Names<Value> (&names)[N]) {
    // A missing header and an unknown name both give nothing here; headerError looks the header up
    // again to tell them apart.
    const std::optional<std::string> text = record.header(header);
    return text ? named(*text, names) : std::nullopt;
}

// Tests the upper bounds only; cells from readCell are at least 1 already.
bool onTable(CellName cell, int tableSize) {
    return cell.column <= tableSize && cell.row <= tableSize;
}

std::string tableName(int tableSize) {
    const std::string side = std::to_string(tableSize);
    return "the " + side + " x " + side + " table";
}

std::string sideName(Cell side) {
    return side == Cell::Green ? "green" : "red";
}

// The holes named by the "holes" header, "b1 d2" or "none", cut into board.
std::optional<std::string> cutHoles(Board& board, const std::string& holes, int tableSize) {
    // The optional holds a fault, so an empty one means success, here and in openingFault.
    if (holes == "none") {
        return std::nullopt;
    }
    std::istringstream words(holes);
    std::string word;
    // Cells before a bad word are already cut when the fault returns, so the board must then be
    // dropped. A hole named on a corner replaces its ball, which openingFault reports afterwards.
    while (words >> word) {
        const std::optional<CellName> cell = readCell(word);
        if (!cell || !onTable(*cell, tableSize)) {
            return word + " is no cell of " + tableName(tableSize);
        }
        board.set(cell->column, cell->row, Cell::Blocked);
    }
    return std::nullopt;
}

// A header's value that is none of the game's, named with its line.
ReplayError headerError(const MatchRecord& record, std::string_view header, std::string why) {
    const std::optional<std::string> value = record.header(header);
    if (!value) {
        return {0, 0, "the record names no " + std::string(header)};
    }
    return {0, record.headerLine(header), std::string(header) + " " + *value + " " + why};
}

}  // namespace

// Applies one move without asking whose turn it is; RulesReplay::play adds that rule. Nothing is
// returned unless a ball stands on the first cell, the second is empty and the reach is a step or
// a jump.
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
    // The landing cell comes first, then the cell left: b2-c3 is stored as 3, 3, 2, 2.
    move.move = {static_cast<std::uint8_t>(step.to.column), static_cast<std::uint8_t>(step.to.row),
                 static_cast<std::uint8_t>(step.from.column),
                 static_cast<std::uint8_t>(step.from.row)};
    Board& after = move.afterMove;
    after = board;
    // Only a jump empties the cell it left. A step leaves its ball there, so the side gains one.
    if (reach == MoveKind::Jump) {
        after.set(step.from.column, step.from.row, Cell::Empty);
    }
    after.set(step.to.column, step.to.row, mover);
    // Turns the opponent's balls in the 3 x 3 block around the landing cell, without any chain
    // from the balls turned. For a ball landing on the edge the block reaches column or row 0 or
    // tableSize + 1, so the board must answer reads there.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (after.at(step.to.column + dx, step.to.row + dy) == opponentOf(mover)) {
                after.set(step.to.column + dx, step.to.row + dy, mover);
            }
        }
    }
    // Starts equal to afterMove, but replayRecord overwrites it when wipes follow, while afterMove
    // keeps the result of the move alone.
    move.after = after;
    return move;
}

RulesReplay::RulesReplay(const Board& table, int tableSize, TableStyle style, GameMode redPlayer)
    : m_table(table),
      m_size(tableSize),
      m_style(style),
      m_againstComputer(redPlayer != GameMode::TwoPlayers) {}

// Three outcomes: a move, an empty optional for a wipe, or a text saying why the step is refused.
// Every refusal returns before a member changes, so the replay still stands at the step before.
std::variant<std::optional<ReplayedMove>, std::string> RulesReplay::play(const RecordedStep& step) {
    const std::string text = stepText(step);
    if (!onTable(step.to, m_size) || !onTable(step.from, m_size)) {
        // If both cells are off the table, the landing cell is the one named.
        const CellName off = onTable(step.to, m_size) ? step.from : step.to;
        return text + ": " + cellText(off) + " is no cell of " + tableName(m_size);
    }
    if (step.kind == RecordedStep::Kind::Wipe) {
        if (m_style != TableStyle::Mystic) {
            return text + ": only the Mystic table wipes cells";
        }
        if (m_table.at(step.to.column, step.to.row) == Cell::Blocked) {
            return text + ": " + cellText(step.to) + " is a hole";
        }
        m_table.set(step.to.column, step.to.row, Cell::Empty);
        // Kept until the next move, for the jump case below. A wipe leaves m_lastMover and
        // m_leftByLastMove alone, so it does not count as a turn.
        m_wipedSinceMove.push_back(step.to);
        return std::nullopt;
    }
    // The computer's jump lifts its ball at once, and the Mystic table may
    // wipe the cell it left before the ball lands: the jump lands all the
    // same, and the ball in the air is still red's.
    Board table = m_table;
    // For example, "x b2" followed by "b2-d4": b2 is empty by then, but it was wiped since the
    // last move and d4 is a jump away, so a red ball is put back there. It goes on the copy only,
    // and a refusal further down leaves m_table as it was.
    if (m_againstComputer && table.at(step.from.column, step.from.row) == Cell::Empty &&
        moveReach(step.from.column, step.from.row, step.to.column, step.to.row) == MoveKind::Jump &&
        std::find(m_wipedSinceMove.begin(), m_wipedSinceMove.end(), step.from) !=
            m_wipedSinceMove.end()) {
        table.set(step.from.column, step.from.row, Cell::Red);
    }
    const Cell mover = table.at(step.from.column, step.from.row);
    if (mover != Cell::Green && mover != Cell::Red) {
        return text + ": no ball on " + cellText(step.from);
    }
    if (m_table.at(step.to.column, step.to.row) != Cell::Empty) {
        return text + ": " + cellText(step.to) + " is not empty";
    }
    // A side may move twice running only if the other had no move, since a pass has no line of its
    // own. That is judged on the table as the last move left it, before any wipes: a cell wiped
    // afterwards does not make the pass wrong.
    if (mover == m_lastMover && m_leftByLastMove.canMove(opponentOf(mover), m_size)) {
        return text + ": " + sideName(mover) + " moves again, but " + sideName(opponentOf(mover)) +
               " could move";
    }
    // Used below without a test: the cells, the ball and the empty target are checked above, but
    // the reach is not. Steps from readStep keep to one or two cells, and a step built in code
    // must do the same.
    std::optional<ReplayedMove> move = replayMove(table, step.from, step.to, m_size);
    m_lastMover = mover;
    m_leftByLastMove = move->after;
    m_table = move->after;
    m_wipedSinceMove.clear();
    return move;
}

// Checks a finished opening, with its holes cut. Green holds the top left and bottom right
// corners, red the other two: a1 and g7 against a7 and g1 on a table of 7.
std::optional<std::string> openingFault(const Board& opening, int tableSize, TableStyle style) {
    const int n = tableSize;
    for (const auto& [x, y, ball] : {std::tuple{1, 1, Cell::Green}, std::tuple{n, n, Cell::Green},
                                     std::tuple{1, n, Cell::Red}, std::tuple{n, 1, Cell::Red}}) {
        if (opening.at(x, y) != ball) {
            return "the opening has no " + sideName(ball) + " ball on " + cellText({x, y});
        }
    }
    for (int y = 1; y <= n; ++y) {
        int holes = 0;
        for (int x = 1; x <= n; ++x) {
            const Cell cell = opening.at(x, y);
            holes += cell == Cell::Blocked;
            // Corner balls have passed the check above; a ball anywhere else is a fault.
            const bool corner = (x == 1 || x == n) && (y == 1 || y == n);
            if (!corner && cell != Cell::Empty && cell != Cell::Blocked) {
                return "the opening has a ball on " + cellText({x, y});
            }
        }
        // Counted row by row, so two holes in one row and none in the next fail even though the
        // total is right.
        if (style == TableStyle::Holed ? holes != 1 : holes != 0) {
            return style == TableStyle::Holed
                       ? "a Holed table has one hole in each row, off the corners' balls"
                       : "only a Holed table has holes";
        }
    }
    return std::nullopt;
}

std::variant<ReplayedMatch, ReplayError> replayRecord(const MatchRecord& record) {
    const std::optional<TableStyle> style = headerNamed(record, "style", kStyleNames);
    const std::optional<GameMode> red = headerNamed(record, "red", kRedPlayerNames);
    const std::optional<std::string> size = record.header("size");
    // A missing size equals none of the three and is refused here as well. What passes is a single
    // digit, which the conversion to n below relies on.
    if (size != "5" && size != "6" && size != "7") {
        return headerError(record, "size", "is no table of this game: 5, 6 or 7 cells a side");
    }
    if (!style) {
        return headerError(record, "style",
                           "is no table style of this game: Default, Holed or Mystic");
    }
    if (!red) {
        return headerError(record, "red", "is no player of this game: human, Easy, Normal or Hard");
    }
    if (record.steps.size() > kMostReplayedSteps) {
        // Points at the first step too many: its number counts from 1, while stepLine takes an
        // index from 0.
        return ReplayError{kMostReplayedSteps + 1, record.stepLine(kMostReplayedSteps),
                           "more than " + std::to_string(kMostReplayedSteps) +
                               " moves and wipes, more than a review rates"};
    }
    const int n = (*size)[0] - '0';
    ReplayedMatch replayed;
    replayed.tableSize = n;
    replayed.tableStyle = *style;
    replayed.redPlayer = *red;
    Board& opening = replayed.opening;
    opening.reset(n);
    opening.set(1, 1, Cell::Green);
    opening.set(n, n, Cell::Green);
    opening.set(1, n, Cell::Red);
    opening.set(n, 1, Cell::Red);
    // Without this header the table is taken to have no holes, which openingFault then refuses for
    // the Holed style.
    const std::optional<std::string> holes = record.header("holes");
    std::optional<std::string> fault = holes ? cutHoles(opening, *holes, n) : std::nullopt;
    // Keeps a fault found while cutting; the opening is checked only when every hole could be cut.
    fault = fault ? fault : openingFault(opening, n, *style);
    if (fault) {
        return ReplayError{0, record.headerLine("holes"),
                           "holes " + holes.value_or("none") + ": " + *fault};
    }

    // The rules play on their own copy of the opening, so the wipes written into replayed.opening
    // below do not disturb them.
    RulesReplay rules(opening, n, *style, *red);
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        auto played = rules.play(record.steps[i]);
        // The first refused step ends the replay, and the moves played before it are not returned.
        if (const std::string* why = std::get_if<std::string>(&played)) {
            return ReplayError{i + 1, record.stepLine(i), *why};
        }
        // A wipe adds no entry to moves. After two moves, "x c3" changes the after of the second,
        // and a wipe before the first move changes the opening, which has passed its check by
        // then.
        if (auto& move = std::get<std::optional<ReplayedMove>>(played)) {
            replayed.moves.push_back(std::move(*move));
        } else {
            // A wipe changes the table the last move left, or the opening.
            (replayed.moves.empty() ? opening : replayed.moves.back().after) = rules.table();
        }
    }
    return replayed;
}

// Each comparison adds 1 or 0; holes and empty cells add to neither count.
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
