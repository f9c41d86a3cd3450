// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/cell_reading.h"

#include "match/game.h"

namespace shell {

namespace {

QString contents(match::Cell cell) {
    switch (cell) {
        case match::Cell::Green:
            return QStringLiteral("green ball");
        case match::Cell::Red:
            return QStringLiteral("red ball");
        case match::Cell::Blocked:
            return QStringLiteral("hole");
        case match::Cell::Empty:
            break;
    }
    return QStringLiteral("empty");
}

}  // namespace

QString cellReading(const match::Game& game, match::CellPlace cell) {
    const match::MatchState& s = game.state;
    QString reading = QStringLiteral("%1%2, %3")
                          .arg(QChar(u'A' + cell.x - 1))
                          .arg(cell.y)
                          .arg(contents(game.board.at(cell.x, cell.y)));
    // A move keeps its ball as the pick, frame gone, until the next click:
    // only a pick that waits for its move is framed.
    const bool waiting =
        s.turnPhase == match::TurnPhase::GreenPicked || s.turnPhase == match::TurnPhase::RedPicked;
    if (waiting && s.ballPicked && s.pickedX == cell.x && s.pickedY == cell.y) {
        reading += QStringLiteral(", picked");
    }
    return reading;
}

QString keyboardCursorReading(const match::Game& game) {
    return game.keyboardCursor.shown ? cellReading(game, match::keyboardCursorCell(game))
                                     : QString();
}

}  // namespace shell
