// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace match {

// A cell of the table as a record names it: columns a, b, ... from the left
// and rows 1, 2, ... from the top, both counted from 1 here.
struct CellName {
    int column = 1;
    int row = 1;

    bool operator==(const CellName&) const = default;
};

// One line of a record's moves: a ball moved (copied one step or jumped
// two) from one cell to another, or the Mystic table wiped a cell. A side
// that cannot move passes without a line.
struct RecordedStep {
    enum class Kind { Move, Wipe };

    Kind kind = Kind::Move;
    CellName from;  // a move's own cell
    CellName to;    // where the ball lands, or the cell wiped

    bool operator==(const RecordedStep&) const = default;
};

// A match kept after it ended: headers (name and value, in their order) and
// its steps. The text form, one line each:
//
//   # date: 2026-12-15 09:30
//   # red: Normal
//   b2-c3
//   x d4
//
// Header lines begin with "#", the name and the value parted by ": ".
struct MatchRecord {
    MatchRecord() = default;
    MatchRecord(std::vector<std::pair<std::string, std::string>> headers,
                std::vector<RecordedStep> steps = {})
        : headers(std::move(headers)), steps(std::move(steps)) {}

    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<RecordedStep> steps;
    // For a record read from a text, the line (from 1) of each header and of
    // each step, so that what is wrong with one can be named by its line.
    std::vector<int> headerLines;
    std::vector<int> stepLines;

    // The value of the first header of that name.
    std::optional<std::string> header(std::string_view name) const;
    // The line of that header, and of a step (from 0); 0 when not read from
    // a text.
    int headerLine(std::string_view name) const;
    int stepLine(std::size_t step) const;

    // The lines it was read from make no other record.
    bool operator==(const MatchRecord& other) const {
        return headers == other.headers && steps == other.steps;
    }
};

// The largest table a record names cells of.
inline constexpr int kLargestTable = 7;

// "b2", "g7".
std::string cellText(CellName cell);
// And back; nothing for anything else.
std::optional<CellName> readCell(std::string_view text);

// A step as its line: "b2-c3", "x d4".
std::string stepText(const RecordedStep& step);

// A step's line read back; nothing for anything else.
std::optional<RecordedStep> readStep(std::string_view line);

// The record as text, each line ended by a line feed.
std::string formatRecord(const MatchRecord& record);

// A line the parser could not read, counted from 1, and why.
struct RecordError {
    int line = 0;
    std::string reason;

    bool operator==(const RecordError&) const = default;
};

// Reads a record's text. Blank lines are passed over and a carriage return
// before a line feed is dropped; a line with any other control character
// but a tab, and any other line that is neither a header nor a step (a move of one or two cells on
// a 7 x 7 table, or a wipe) is an error with its line number.
std::variant<MatchRecord, RecordError> parseRecord(std::string_view text);

}  // namespace match
