// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/kept_match.h"

#include <charconv>
#include <utility>

#include "match/match_replay.h"

namespace match {

namespace {

// The kept match is plain text: this line, then one "name value" line for each setting in a fixed
// order, then each position with its board and steps, then the noted steps, and kLastLine to
// close. formatKeptMatch writes it and parseKeptMatch reads it back, giving nothing at all on the
// first line that does not fit. What reads well is then replayed by followsTheRules, so a match is
// returned only when its boards can be reached by its steps.
constexpr std::string_view kFirstLine = "quellinor kept match 1";
constexpr std::string_view kLastLine = "end";

// to_chars without a precision writes the shortest text that from_chars turns back into the very
// same double, whatever the locale, and 32 characters hold any such text.
std::string numberText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

// The one table of letters for both directions: readBoard finds a cell by trying which one gives
// the letter, so a new cell kind needs a letter of its own here and a place in readBoard's list.
char cellLetter(Cell cell) {
    switch (cell) {
        case Cell::Green:
            return 'G';
        case Cell::Red:
            return 'R';
        case Cell::Blocked:
            return '#';
        case Cell::Empty:
            break;
    }
    return '.';
}

// The table's rows from the top, parted by "/".
std::string boardText(const Board& board, int tableSize) {
    std::string text;
    for (int y = 1; y <= tableSize; ++y) {
        if (y > 1) {
            text += '/';
        }
        for (int x = 1; x <= tableSize; ++x) {
            text += cellLetter(board.at(x, y));
        }
    }
    return text;
}

// The lines of a kept match's text, read in the order they were written.
class Lines {
public:
    // Holds only a view, so the text must outlive it. Copying a Lines copies the reading place,
    // which parseKeptMatch uses to look ahead.
    explicit Lines(std::string_view text) : m_text(text) {}

    std::optional<std::string_view> next() {
        if (m_text.empty()) {
            return std::nullopt;
        }
        const auto end = m_text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;  // every line ends with a line feed
        }
        const std::string_view line = m_text.substr(0, end);
        m_text.remove_prefix(end + 1);
        return line;
    }

    // The value of the next line when it begins with the name given.
    std::optional<std::string_view> value(std::string_view name) {
        // The line is used up even when its name is wrong, so a caller cannot try another name on
        // it.
        const std::optional<std::string_view> line = next();
        // The size test comes first so that the character after the name exists. That character
        // must be a space: "sizes 5" does not pass for "size".
        if (!line || line->size() <= name.size() || line->substr(0, name.size()) != name ||
            (*line)[name.size()] != ' ') {
            return std::nullopt;
        }
        return line->substr(name.size() + 1);
    }

    bool atEnd() const { return m_text.empty(); }

private:
    std::string_view m_text;
};

// Reads a number that must fill the whole text and lie within low and high, both included: "7x"
// fails because reading stops before the end. A missing text gives nothing, so the result of
// Lines::value can be passed straight in.
template <typename Number>
std::optional<Number> number(std::optional<std::string_view> text, Number low, Number high) {
    if (!text) {
        return std::nullopt;
    }
    Number value{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The range is tested as "not inside" rather than "outside" because from_chars also reads
    // "nan", which compares false with everything and would slip past a test for outside.
    if (error != std::errc() || stop != end || !(value >= low && value <= high)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> flag(std::optional<std::string_view> text) {
    const std::optional<int> value = number(text, 0, 1);
    return value ? std::optional<bool>(*value == 1) : std::nullopt;
}

std::optional<Board> readBoard(std::optional<std::string_view> text, int tableSize) {
    // Each row has tableSize letters, with a slash between rows: 5 * 6 - 1 = 29 characters for
    // size 5, 55 for size 7. With the length settled here, the indexing below stays inside the
    // text.
    if (!text || text->size() != static_cast<std::size_t>(tableSize * (tableSize + 1) - 1)) {
        return std::nullopt;
    }
    Board board;
    board.reset(tableSize);
    for (int y = 1; y <= tableSize; ++y) {
        for (int x = 1; x <= tableSize; ++x) {
            // A row with its slash is tableSize + 1 characters long. On a table of 5, x = 2 and y
            // = 3 give 2 * 6 + 1 = 13, the second letter of the third row.
            const char letter =
                (*text)[static_cast<std::size_t>((y - 1) * (tableSize + 1) + x - 1)];
            const Cell cells[] = {Cell::Empty, Cell::Green, Cell::Red, Cell::Blocked};
            bool known = false;
            for (Cell cell : cells) {
                if (cellLetter(cell) == letter) {
                    board.set(x, y, cell);
                    known = true;
                }
            }
            if (!known) {
                return std::nullopt;
            }
        }
        // The slash after row y stands at y * (tableSize + 1) - 1, which is 5 for the first row of
        // size 5. The last row has none.
        if (y < tableSize && (*text)[static_cast<std::size_t>(y * (tableSize + 1) - 1)] != '/') {
            return std::nullopt;
        }
    }
    return board;
}

// A position's line: how it was made, whose turn, and its flags.
std::optional<PlayedPosition> readPosition(Lines& lines, int tableSize) {
    const std::optional<std::string_view> line = lines.value("position");
    // Seven single digits with six spaces between them make 13 characters, so value i stands at 2
    // * i and the space before it at 2 * i - 1.
    if (!line || line->size() != 13) {
        return std::nullopt;
    }
    int values[7];
    for (int i = 0; i < 7; ++i) {
        if (i > 0 && (*line)[static_cast<std::size_t>(2 * i - 1)] != ' ') {
            return std::nullopt;
        }
        // Characters below '0' come out negative and are refused with the rest. The first two
        // values are enum numbers up to 5, checked more closely below; the other five are flags, 0
        // or 1.
        values[i] = (*line)[static_cast<std::size_t>(2 * i)] - '0';
        if (values[i] < 0 || values[i] > 5 || (i > 1 && values[i] > 1)) {
            return std::nullopt;
        }
    }
    // The checks come before the casts to Step and TurnPhase. Only these three phases are taken
    // for a position, so one with a ball picked, such as RedPicked, is refused.
    if (values[0] > static_cast<int>(Step::Wipe) ||
        (values[1] != static_cast<int>(TurnPhase::GreenToPick) &&
         values[1] != static_cast<int>(TurnPhase::RedToPick) &&
         values[1] != static_cast<int>(TurnPhase::RedMoved))) {
        return std::nullopt;
    }
    const std::optional<Board> board = readBoard(lines.value("board"), tableSize);
    if (!board) {
        return std::nullopt;
    }
    // The steps start empty; parseKeptMatch adds them from the step lines that follow the board.
    return PlayedPosition{static_cast<Step>(values[0]),
                          *board,
                          static_cast<TurnPhase>(values[1]),
                          values[2] == 1,
                          values[3] == 1,
                          values[4] == 1,
                          values[5] == 1,
                          values[6] == 1,
                          {}};
}

// The order must stay that of readPosition, and each value must stay a single digit, since the
// reader finds values by their place in the line.
std::string positionText(const PlayedPosition& p) {
    std::string text = "position";
    for (int value : {static_cast<int>(p.madeBy), static_cast<int>(p.turnPhase),
                      int{p.computerToMove}, int{p.greenStopLatched}, int{p.redStopLatched},
                      int{p.greenIndicatorShown}, int{p.redIndicatorShown}}) {
        text += ' ' + std::to_string(value);
    }
    return text;
}

// Whether the positions follow from one another by the rules: the opening
// one of the table's size and style, then each the one its steps lead to
// from the position before, the sides taking turns; the steps noted since
// the last position also play from it.
bool followsTheRules(const KeptMatch& kept) {
    const TableStyle style =
        kept.tableStyle == TableStyle::None ? TableStyle::Default : kept.tableStyle;
    // front() needs at least one position; parseKeptMatch makes sure of that before it calls this.
    if (openingFault(kept.positions.front().board, kept.tableSize, style)) {
        return false;
    }
    // One replay runs through all the positions, so each position's steps start from the table the
    // steps before have left.
    RulesReplay rules(kept.positions.front().board, kept.tableSize, style, kept.gameMode);
    for (std::size_t i = 0; i < kept.positions.size(); ++i) {
        const PlayedPosition& position = kept.positions[i];
        // Every position after the opening one must say how it was reached.
        if (i > 0 && position.steps.empty()) {
            return false;
        }
        for (const RecordedStep& step : position.steps) {
            if (std::holds_alternative<std::string>(rules.play(step))) {
                return false;
            }
        }
        if (!(rules.table() == position.board)) {
            return false;
        }
        if (i == kept.current) {
            // The noted steps are tried on a copy, because positions may follow the current one.
            // With current 1 of three positions, they play from position 1, while the loop goes on
            // to position 2 with the replay undisturbed.
            RulesReplay noted = rules;
            for (const RecordedStep& step : kept.noted) {
                if (std::holds_alternative<std::string>(noted.play(step))) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

// The lines go out in the order parseKeptMatch asks for them, so a line added, moved or renamed
// here has to change there too. Each piece begins with a line feed instead of ending with one,
// which leaves the last line open until the end.
std::string formatKeptMatch(const KeptMatch& kept) {
    std::string text(kFirstLine);
    text += "\nmode " + std::to_string(static_cast<int>(kept.gameMode));
    text += "\nsize " + std::to_string(kept.tableSize);
    text += "\ntime " + std::to_string(kept.timeSetting);
    text += "\nstyle " + std::to_string(static_cast<int>(kept.tableStyle));
    text += "\nred-starts-next " + std::to_string(int{kept.redStartsNext});
    text += "\ntouched " + std::to_string(int{kept.boardTouched});
    text += "\nclock " + std::to_string(kept.clockMinutes) + ' ' + numberText(kept.clockSeconds);
    text += "\ntime-out " + std::to_string(int{kept.timeOut});
    text += "\nmystic " + numberText(kept.mysticTimer);
    text += "\ncurrent " + std::to_string(kept.current);
    for (const PlayedPosition& position : kept.positions) {
        text += '\n' + positionText(position);
        text += "\nboard " + boardText(position.board, kept.tableSize);
        for (const RecordedStep& step : position.steps) {
            text += "\nstep " + stepText(step);
        }
    }
    // Noted steps come after every position, since the reader refuses a step line once it has seen
    // a noted one.
    for (const RecordedStep& step : kept.noted) {
        text += "\nnoted " + stepText(step);
    }
    // Closes the line before; the line feed after kLastLine is needed too, as Lines::next gives
    // nothing for a line without one.
    text += '\n';
    text += kLastLine;
    text += '\n';
    return text;
}

std::optional<KeptMatch> parseKeptMatch(std::string_view text) {
    Lines lines(text);
    // An empty text gives no line, which also compares unequal and ends here.
    if (lines.next() != kFirstLine) {
        return std::nullopt;
    }
    KeptMatch kept;
    // Each call uses up one line, so these declarations must stay in the order of the text. A
    // failure only leaves its value empty, and one test further down refuses them together.
    const auto mode = number(lines.value("mode"), 1, 4);
    const auto size = number(lines.value("size"), 5, 7);
    const auto time = number(lines.value("time"), 1, int{kNoTimeLimit});
    // The times a settings line can give.
    const bool timeKnown = time && (*time <= 10 || *time == kNoTimeLimit);
    // 0 is no style ticked, which a settings file can give; it plays as
    // Default.
    const auto style = number(lines.value("style"), 0, 3);
    const auto redStartsNext = flag(lines.value("red-starts-next"));
    const auto touched = flag(lines.value("touched"));
    const std::optional<std::string_view> clock = lines.value("clock");
    const auto space = clock ? clock->find(' ') : std::string_view::npos;
    // Catches a missing clock line as well as one without a space, so clock may be dereferenced
    // below. "4 37.5" parts into 4 minutes and 37.5 seconds.
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const auto minutes = number(clock->substr(0, space), 0, int{kNoTimeLimit});
    const auto seconds = number(clock->substr(space + 1), 0.0, 60.0);
    const auto timeOut = flag(lines.value("time-out"));
    const auto mystic = number(lines.value("mystic"), 0.0, 11.0);
    // Only a rough bound; whether such a position exists can be told once all of them are read.
    const auto current = number(lines.value("current"), std::size_t{0}, std::size_t{100000});
    if (!mode || !size || !timeKnown || !style || !redStartsNext || !touched || !minutes ||
        !seconds || !timeOut || !mystic || !current) {
        return std::nullopt;
    }
    kept = {static_cast<GameMode>(*mode),
            static_cast<std::uint8_t>(*size),
            static_cast<std::uint8_t>(*time),
            static_cast<TableStyle>(*style),
            *redStartsNext,
            *touched,
            static_cast<std::uint8_t>(*minutes),
            *seconds,
            *timeOut,
            *mystic,
            {},
            *current,
            {}};
    // The positions, each with its steps, then the steps noted since.
    Lines ahead = lines;
    for (;;) {
        // ahead looks at the next line to choose its reader, while lines stays before it, so that
        // the reader still gets the line whole.
        const std::optional<std::string_view> line = ahead.next();
        if (!line) {
            return std::nullopt;
        }
        if (line->starts_with("position ")) {
            const std::optional<PlayedPosition> position = readPosition(lines, *size);
            if (!position) {
                return std::nullopt;
            }
            kept.positions.push_back(*position);
        } else if (line->starts_with("step ") || line->starts_with("noted ")) {
            // The prefix just tested includes the space, so value is sure to find its name and the
            // dereference below always has a text.
            const bool noted = line->starts_with("noted ");
            const std::optional<RecordedStep> step =
                readStep(*lines.value(noted ? "noted" : "step"));
            // A step belongs to the last position read, so there must be one.
            if (!step || (!noted && (kept.positions.empty() || !kept.noted.empty()))) {
                return std::nullopt;
            }
            (noted ? kept.noted : kept.positions.back().steps).push_back(*step);
        } else if (*line == kLastLine) {
            lines.next();
            break;
        } else {
            return std::nullopt;
        }
        // Brings ahead level with lines again, which a position moves on by two lines, its own and
        // its board's.
        ahead = lines;
    }
    // Nothing may follow the closing line. The order of the tests matters: a current below the
    // number of positions also proves there is at least one, which followsTheRules relies on.
    if (!lines.atEnd() || kept.current >= kept.positions.size() || !followsTheRules(kept)) {
        return std::nullopt;
    }
    return kept;
}

}  // namespace match
