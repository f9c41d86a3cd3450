// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/cell_reading.h"

#include <QCoreApplication>

#include "match/game.h"

namespace shell {

namespace {

constexpr char kContext[] = "shell::CellReading";

// The reading of a cell named %1, as it holds what it holds; a picked cell
// holds a ball.
const char* sentence(match::Cell cell, bool picked) {
    switch (cell) {
        case match::Cell::Green:
            return picked ? QT_TRANSLATE_NOOP("shell::CellReading", "%1, green ball, picked")
                          : QT_TRANSLATE_NOOP("shell::CellReading", "%1, green ball");
        case match::Cell::Red:
            return picked ? QT_TRANSLATE_NOOP("shell::CellReading", "%1, red ball, picked")
                          : QT_TRANSLATE_NOOP("shell::CellReading", "%1, red ball");
        case match::Cell::Blocked:
            return QT_TRANSLATE_NOOP("shell::CellReading", "%1, hole");
        case match::Cell::Empty:
            break;
    }
    return QT_TRANSLATE_NOOP("shell::CellReading", "%1, empty");
}

}  // namespace

QString cellReading(const match::Game& game, match::CellPlace cell) {
    const match::MatchState& s = game.state;
    // A move keeps its ball as the pick, frame gone, until the next click:
    // only a pick that waits for its move is framed.
    const bool waiting =
        s.turnPhase == match::TurnPhase::GreenPicked || s.turnPhase == match::TurnPhase::RedPicked;
    const bool picked = waiting && s.ballPicked && s.pickedX == cell.x && s.pickedY == cell.y;
    const QString name = QStringLiteral("%1%2").arg(QChar(u'A' + cell.x - 1)).arg(cell.y);
    return QCoreApplication::translate(kContext, sentence(game.board.at(cell.x, cell.y), picked))
        .arg(name);
}

QString keyboardCursorReading(const match::Game& game) {
    return game.keyboardCursor.shown ? cellReading(game, match::keyboardCursorCell(game))
                                     : QString();
}

}  // namespace shell
