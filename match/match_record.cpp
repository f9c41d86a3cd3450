// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_record.h"

#include <algorithm>
#include <cstdlib>

namespace match {

namespace {

// Strips blanks and tabs only. The result is a view into the given text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A header line without its "#": "name: value".
std::optional<std::pair<std::string, std::string>> readHeader(std::string_view text) {
    // The first colon parts name from value, so later ones stay in the value: "date: 2026-12-15
    // 09:30" gives "date" and "2026-12-15 09:30".
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = trimmed(text.substr(0, colon));
    if (name.empty()) {
        return std::nullopt;
    }
    return std::pair{std::string(name), std::string(trimmed(text.substr(colon + 1)))};
}

// Why a line that is no header is no step either, in the words the player
// reads: its cells, or its reach, or its form.
std::string whyNoStep(std::string_view line) {
    // Decides whether the line may be quoted back in the message. Bytes outside ASCII fail one of
    // the two comparisons whether char is signed or not, so such a line gets the general answer at
    // the end.
    const bool printable =
        std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c < '\x7f'; });
    const bool moveForm = line.size() == 5 && line[2] == '-';
    const bool wipeForm = line.size() == 4 && line.substr(0, 2) == "x ";
    if (printable && (moveForm || wipeForm)) {
        // Names the first cell that cannot be read: "b2-h3" passes b2 and reports h3.
        for (const std::string_view cell : moveForm ? std::vector{line.substr(0, 2), line.substr(3)}
                                                    : std::vector{line.substr(2)}) {
            if (!readCell(cell)) {
                return std::string(cell) + " is no cell of a table of this game: columns a to " +
                       static_cast<char>('a' + kLargestTable - 1) + ", rows 1 to " +
                       std::to_string(kLargestTable);
            }
        }
        // Reached only because readStep has refused the line: with both cells readable, the
        // distance must be wrong, as in "b2-b2" (none) or "b2-b5" (three rows).
        return std::string(line) + " is no move of this game: a ball moves one or two cells";
    }
    return "neither a move (\"b2-c3\") nor a wipe (\"x d4\")";
}

}  // namespace

std::optional<std::string> MatchRecord::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Finds the same header as header() does when a name occurs twice. The second bound ends the
// search at once for a record built in code, whose headerLines is empty.
int MatchRecord::headerLine(std::string_view name) const {
    for (std::size_t i = 0; i < headers.size() && i < headerLines.size(); ++i) {
        if (headers[i].first == name) {
            return headerLines[i];
        }
    }
    return 0;
}

int MatchRecord::stepLine(std::size_t step) const {
    return step < stepLines.size() ? stepLines[step] : 0;
}

// Takes lower-case columns only: "g7" gives 7, 7, while "B2" gives column -30 and is refused. The
// limit is the largest table, so a caller with a smaller one must still check the cell against its
// size.
std::optional<CellName> readCell(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    const int column = text[0] - 'a' + 1;
    const int row = text[1] - '0';
    if (column < 1 || column > kLargestTable || row < 1 || row > kLargestTable) {
        return std::nullopt;
    }
    return CellName{column, row};
}

// Does no range check: the row must be a single digit for the text to read back.
std::string cellText(CellName cell) {
    return {static_cast<char>('a' + cell.column - 1), static_cast<char>('0' + cell.row)};
}

std::optional<RecordedStep> readStep(std::string_view text) {
    if (text.size() == 4 && text.substr(0, 2) == "x ") {
        if (const std::optional<CellName> cell = readCell(text.substr(2))) {
            // A wipe carries its cell in both fields, so a check of from and to together holds for
            // it as well.
            return RecordedStep{RecordedStep::Kind::Wipe, *cell, *cell};
        }
        return std::nullopt;
    }
    if (text.size() != 5 || text[2] != '-') {
        return std::nullopt;
    }
    const std::optional<CellName> from = readCell(text.substr(0, 2));
    const std::optional<CellName> to = readCell(text.substr(3));
    if (!from || !to) {
        return std::nullopt;
    }
    // The longer of the two distances counts, so diagonals reach as far as straight lines: b2-d3
    // is 2 and allowed, b2-e2 is 3 and refused.
    const int reach = std::max(std::abs(to->column - from->column), std::abs(to->row - from->row));
    if (reach < 1 || reach > 2) {
        return std::nullopt;
    }
    return RecordedStep{RecordedStep::Kind::Move, *from, *to};
}

std::string stepText(const RecordedStep& step) {
    return step.kind == RecordedStep::Kind::Wipe ? "x " + cellText(step.to)
                                                 : cellText(step.from) + "-" + cellText(step.to);
}

// Headers go first because parseRecord refuses one after a step. Names and values are written as
// they stand, so they must hold no line feed, and a name no colon, to read back the same.
std::string formatRecord(const MatchRecord& record) {
    std::string text;
    for (const auto& [name, value] : record.headers) {
        text += "# " + name + ": " + value + "\n";
    }
    for (const RecordedStep& step : record.steps) {
        text += stepText(step) + '\n';
    }
    return text;
}

std::variant<MatchRecord, RecordError> parseRecord(std::string_view text) {
    MatchRecord record;
    int number = 0;
    while (!text.empty()) {
        // Counts blank lines too, so that the number matches what a text editor shows.
        ++number;
        const auto end = text.find('\n');
        // For a last line without a line feed, end is npos and substr takes all that remains.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Runs before the trimming and after one closing carriage return is gone; a second one is
        // an error. The test for c >= 0 lets bytes above 127 through where char is signed, so
        // header values may hold UTF-8 text.
        if (std::any_of(line.begin(), line.end(),
                        [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == '\x7f'; })) {
            return RecordError{number, "a control character"};
        }
        line = trimmed(line);
        if (line.empty()) {
            continue;
        }
        if (line.front() == '#') {
            const auto header = readHeader(line.substr(1));
            if (!header) {
                return RecordError{number, "a header needs a name and a value: \"# name: value\""};
            }
            if (!record.steps.empty()) {
                return RecordError{number, "a header after the first move"};
            }
            // Grows together with headerLines, as steps does with stepLines below: the line
            // lookups rely on equal indexes.
            record.headers.push_back(*header);
            record.headerLines.push_back(number);
            continue;
        }
        const std::optional<RecordedStep> step = readStep(line);
        if (!step) {
            return RecordError{number, whyNoStep(line)};
        }
        record.steps.push_back(*step);
        record.stepLines.push_back(number);
    }
    return record;
}

}  // namespace match
