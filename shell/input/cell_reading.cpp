// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/cell_reading.h"

#include <QCoreApplication>

#include "match/game.h"
#include "match/match_record.h"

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

// A move keeps its ball as the pick, frame gone, until the next click: only
// a pick that waits for its move is framed.
bool pickWaits(const match::MatchState& s) {
    return s.ballPicked && (s.turnPhase == match::TurnPhase::GreenPicked ||
                            s.turnPhase == match::TurnPhase::RedPicked);
}

}  // namespace

QString cellReading(const match::Game& game, match::CellPlace cell) {
    const match::MatchState& s = game.state;
    const bool picked = pickWaits(s) && s.pickedX == cell.x && s.pickedY == cell.y;
    const QString name = QString::fromStdString(match::cellText({cell.x, cell.y}));
    return QCoreApplication::translate(kContext, sentence(game.board.at(cell.x, cell.y), picked))
        .arg(name);
}

QString keyboardCursorReading(const match::Game& game) {
    return game.keyboardCursor.shown ? cellReading(game, match::keyboardCursorCell(game))
                                     : QString();
}

QStringList tableReading(const match::Game& game) {
    const int n = game.settings.tableSize;
    QStringList cells;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            cells << cellReading(game, {x, y});
        }
    }
    return cells;
}

int keyboardCursorIndex(const match::Game& game) {
    const match::CellPlace cursor = match::keyboardCursorCell(game);
    const int n = game.settings.tableSize;
    return game.keyboardCursor.shown ? (cursor.y - 1) * n + cursor.x - 1 : -1;
}

TableReadingSource tableReadingSource(const match::Game& game) {
    const match::MatchState& s = game.state;
    return {game.board,
            game.keyboardCursor.shown,
            match::keyboardCursorCell(game),
            pickWaits(s),
            {s.pickedX, s.pickedY}};
}

}  // namespace shell
