// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/stage/cell_marks.h"

#include <QPainter>

#include "match/game.h"
#include "match/keyboard_cursor.h"
#include "render/cell_frame.h"
#include "shell/widgets/palette.h"

namespace shell {

namespace {

// A mark's colour and the insets of its outlines, outermost first.
struct MarkLook {
    QColor colour;
    int outerInset;
    int innerInset;
};

MarkLook lookOf(MarkShade shade) {
    switch (shade) {
        case MarkShade::KeyboardCursor:
            // Two lines, one inset of board background away from the frames.
            return {kKeyboardMarkColour, 6, 7};
        case MarkShade::Hint:
            // Where a selection frame goes.
            return {kHintColour, 1, 4};
        case MarkShade::BetterMove:
            // The hint's blue, inside the move's frames (insets 1 to 4) that
            // share a cell with it, as the ball a better move came from
            // often is.
            return {kHintColour, 6, 9};
        case MarkShade::RedMoveMark:
            // Over the selection frame, in a third of its red, as the balls'
            // mark is a third of their colour.
            return {kRedMoveMarkColour, 1, 4};
    }
    return {};
}

// The dashes that break a red frame: as long as the red between them, along
// every side of each outline.
constexpr int kDash = 8;

void fillDashes(QPainter& painter, const render::CellOutline& o, const QColor& colour) {
    for (int x = o.left + kDash; x + kDash <= o.right; x += 2 * kDash) {
        painter.fillRect(QRect(x, o.top, kDash, 1), colour);
        painter.fillRect(QRect(x, o.bottom, kDash, 1), colour);
    }
    for (int y = o.top + kDash; y + kDash <= o.bottom; y += 2 * kDash) {
        painter.fillRect(QRect(o.left, y, 1, kDash), colour);
        painter.fillRect(QRect(o.right, y, 1, kDash), colour);
    }
}

void fillOutline(QPainter& painter, const render::CellOutline& o, const QColor& colour) {
    const int width = o.right - o.left + 1;
    const int height = o.bottom - o.top + 1;
    painter.fillRect(QRect(o.left, o.top, width, 1), colour);
    painter.fillRect(QRect(o.left, o.bottom, width, 1), colour);
    painter.fillRect(QRect(o.left, o.top, 1, height), colour);
    painter.fillRect(QRect(o.right, o.top, 1, height), colour);
}

}  // namespace

CellMarks cellMarks(const match::Game& game) {
    CellMarks marks;
    if (game.keyboardCursor.shown) {
        const match::CellPlace at = match::keyboardCursorCell(game);
        marks.push_back({at.x, at.y, MarkShade::KeyboardCursor});
    }
    if (game.hint.shown) {
        const match::CandidateMove& move = game.hint.move;
        marks.push_back({move.fromX, move.fromY, MarkShade::Hint});
        marks.push_back({move.toX, move.toY, MarkShade::Hint});
    }
    return marks;
}

void paintCellMarks(QPainter& painter, const CellMarks& marks) {
    for (const CellMark& mark : marks) {
        const MarkLook look = lookOf(mark.shade);
        const auto fill = mark.shade == MarkShade::RedMoveMark ? fillDashes : fillOutline;
        for (int inset = look.outerInset; inset <= look.innerInset; ++inset) {
            fill(painter, render::cellOutline(mark.x, mark.y, inset), look.colour);
        }
    }
}

}  // namespace shell
