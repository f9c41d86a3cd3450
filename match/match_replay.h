// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "match/board.h"
#include "match/candidate_move.h"
#include "match/cell.h"
#include "match/match_record.h"
#include "match/settings.h"

namespace match {

// One move of a recorded match played again on a board of its own.
struct ReplayedMove {
    Board before;  // the table as the mover found it, the wipes since the move before done
    Cell mover = Cell::Green;
    CandidateMove move;
    Board afterMove;  // the table the move left, before any wipe
    Board after;      // and with the wipes that followed it, up to the next move
};

// A record played again from its opening: the table, and every move.
struct ReplayedMatch {
    int tableSize = 7;
    TableStyle tableStyle = TableStyle::Default;
    GameMode redPlayer = GameMode::TwoPlayers;  // who played red
    Board opening;  // the corners' balls, the holes cut and the wipes before the first move
    std::vector<ReplayedMove> moves;

    // The table after move k (1 ... moves.size()), or the opening for 0.
    const Board& tableAfter(std::size_t k) const { return k == 0 ? opening : moves[k - 1].after; }
};

// Why a record could not be played again: the step, counted from 1 in the
// record's list of steps (0 for the headers), the line of the record's text
// it stands on (0 for a record not read from a text), and what was wrong.
struct ReplayError {
    std::size_t step = 0;
    int line = 0;
    std::string reason;

    bool operator==(const ReplayError&) const = default;
};

// The most steps (moves and wipes) a record may hold to be played again
// and reviewed. A played match is far shorter (a 7 x 7 table fills in some
// fifty moves; jumps alone could go on for ever, untimed), while the review
// rates every move with the search and keeps a table of each: a record of
// hundreds of thousands of moves would take minutes of every core and
// gigabytes. Longer records are refused here, before anything is built.
inline constexpr std::size_t kMostReplayedSteps = 2000;

// Plays a record's steps again through the rules, from the opening its
// headers describe (the size, the style and the holes: only a Holed table
// has them, one in each row, off the corners' balls). Who moved is read from
// the ball on the move's own cell. Whose turn it was is not checked: the
// record does not say, and the game itself lets a side move again at times
// (against the computer, a second click before the computer chooses at the
// next tick; with two players too, in runs the game's own play makes, as a
// long soak of it shows). A step the rules would not allow (no
// ball there, a target that is not empty or out of reach, a cell beyond the
// table, a wipe off the Mystic table or of a hole) is an error, as are more
// than kMostReplayedSteps steps.
std::variant<ReplayedMatch, ReplayError> replayRecord(const MatchRecord& record);

// Plays steps again through the same rules on a table of the size and
// style given, from a table already set (the opening or a later one);
// where is what they tell of each step and of the turn. A step's error
// counts it from 1 among the steps given.
class RulesReplay {
public:
    RulesReplay(const Board& table, int tableSize, TableStyle style, GameMode redPlayer);

    // The move's table before and after it, or nothing for a wipe; the
    // reason when the rules forbid the step.
    std::variant<std::optional<ReplayedMove>, std::string> play(const RecordedStep& step);
    const Board& table() const { return m_table; }

private:
    Board m_table;
    int m_size;
    TableStyle m_style;
    bool m_againstComputer;
    std::vector<CellName> m_wipedSinceMove;  // a jump's ball may be in the air
    // A side moves twice in a row only when the other had no move on the
    // table the first move left: wipes since then only give room, never take
    // it, so that table is where the other side must have been stopped.
    Cell m_lastMover = Cell::Empty;
    Board m_leftByLastMove;
};

// Why a table is no opening of that size and style, if it is not one: the
// four corners' balls, and the holes as replayRecord takes them.
std::optional<std::string> openingFault(const Board& opening, int tableSize, TableStyle style);

// The move of the ball on from to to on board, as the rules play it: a copy
// or a jump, and the conversion around the target; after and afterMove are
// the same. Nothing when the rules forbid it there (no ball on from, a
// target not empty or out of reach, a cell beyond the table).
std::optional<ReplayedMove> replayMove(const Board& board, CellName from, CellName to,
                                       int tableSize);

// The balls of each colour on the first tableSize columns and rows.
struct BallCounts {
    int green = 0;
    int red = 0;
};
BallCounts countBalls(const Board& board, int tableSize);

}  // namespace match
