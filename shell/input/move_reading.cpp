// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/input/move_reading.h"

#include <QCoreApplication>
#include <QStringList>

#include "match/move_report.h"

namespace shell {

namespace {

// Looks up a text known only at run time; the context must match the one motion() marks its texts
// with, or the lookup finds no translation.
QString translated(const char* text) {
    return QCoreApplication::translate("shell::MoveReading", text);
}

QString cellName(match::CellName cell) {
    return QString::fromStdString(match::cellText(cell));
}

// "b2", "b2 and c3", "b2, c3 and d4".
QString cellList(const std::vector<match::CellName>& cells) {
    QStringList names;
    for (const match::CellName& cell : cells) {
        names << cellName(cell);
    }
    // Needs at least one cell, since takeLast() must not be called on an empty list; moveReading
    // checks this first. From b2, c3, d4 it takes d4 and leaves b2 and c3 to be joined by commas.
    const QString last = names.takeLast();
    if (names.isEmpty()) {
        return last;
    }
    return QCoreApplication::translate("shell::MoveReading", "%1 and %2",
                                       "the last two of the cells a move turned, as b2 and c3")
        .arg(names.join(QCoreApplication::translate("shell::MoveReading", ", ",
                                                    "between the cells a move turned")),
             last);
}

// Returns the English source text, only marked for translation; translated() looks it up later.
// Each colour and kind has a whole sentence, so a translation can change its wording freely. Any
// mover but Green reads as red.
const char* motion(match::Cell mover, match::MoveKind kind) {
    const bool copy = kind == match::MoveKind::Copy;
    if (mover == match::Cell::Green) {
        return copy ? QT_TRANSLATE_NOOP("shell::MoveReading", "Green copies %1 to %2")
                    : QT_TRANSLATE_NOOP("shell::MoveReading", "Green jumps from %1 to %2");
    }
    return copy ? QT_TRANSLATE_NOOP("shell::MoveReading", "Red copies %1 to %2")
                : QT_TRANSLATE_NOOP("shell::MoveReading", "Red jumps from %1 to %2");
}

}  // namespace

QString moveReading(const match::MoveReport& move) {
    QString sentence =
        translated(motion(move.mover, move.kind)).arg(cellName(move.from), cellName(move.to));
    // A move that turned nothing skips this clause and goes straight to the points.
    if (!move.turned.empty()) {
        sentence += QCoreApplication::translate("shell::MoveReading", ", turns %1",
                                                "after the move, the balls it turned")
                        .arg(cellList(move.turned));
    }
    // The first arg() fills %1 with green's points, the second %2 with red's.
    return sentence + QCoreApplication::translate("shell::MoveReading", "; %1 to %2",
                                                  "the points after a move, green's, then red's")
                          .arg(move.greenPoints)
                          .arg(move.redPoints);
}

}  // namespace shell
