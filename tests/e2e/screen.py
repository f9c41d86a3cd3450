#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the end-to-end scripts read off their screenshots (binary PPM files).

A table is a string of N x N characters, row by row from the top: G for a
green ball, R for a red one, . for an empty cell, H for a hole (black but for
a few light speckles) and ? for a cell centre in none of those colours
(covered, or drawn wrong).

  screen.py read SHOT N           the table in SHOT (an N x N one)
  screen.py green TABLE           green's choice: "sx sy tx ty AFTER" (cells
                                  1-based, AFTER the table it makes), or
                                  nothing when green cannot move
  screen.py red TABLE             the same for red
  screen.py answer SHOT BEFORE K  red's answer to table BEFORE: prints the
                                  table in SHOT, or "over" when the game-over
                                  dialog shows; exit status 0 when the dialog
                                  shows or the table is BEFORE after one to K
                                  red moves
  screen.py ended SHOT BEFORE K   for a game-over dialog in SHOT that came up
                                  on BEFORE or after one to K red moves: exit
                                  status 0 when some such table that fits
                                  the cells around the dialog is full or has
                                  lost a colour
  screen.py same-text SHOT X Y OTHER X2 Y2 W H
                                  exit status 0 when the W x H label at (X, Y)
                                  in SHOT shows the text of the one at
                                  (X2, Y2) in OTHER, whatever their colours
"""

import itertools
import math
import re
import sys

# Centre pixels of plain-coloured balls and of an empty cell.
COLOURS = {(99, 255, 99): "G", (255, 99, 99): "R", (50, 0, 70): "."}
BOARD_LEFT, BOARD_TOP, CELL = 8, 2, 80
# A pixel of the blue frame of the game-over dialog, which stands centred on
# the 800 x 600 screen.
DIALOG_FRAME, DIALOG_BLUE = (232, 300), (0, 0, 255)


def pixels(shot):
    """The pixels of a binary PPM screenshot, as a function of (x, y)."""
    with open(shot, "rb") as f:
        data = f.read()
    header = re.match(rb"P6\s+(\d+)\s+\d+\s+255\s", data)
    assert header, f"{shot}: not an 8-bit binary PPM"
    width, raw = int(header[1]), data[header.end():]
    return lambda x, y: tuple(raw[3 * (y * width + x):3 * (y * width + x) + 3])


def is_hole(pixel, x, y):
    """Whether cell (x, y) is black at nearly all of 25 points spread over it:
    a speckle may sit on any one of them."""
    left, top = BOARD_LEFT + CELL * (x - 1), BOARD_TOP + CELL * (y - 1)
    points = [(left + dx, top + dy) for dx in range(10, 75, 15) for dy in range(10, 75, 15)]
    return sum(pixel(*p) == (0, 0, 0) for p in points) >= 20


def read(pixel, n):
    cells = []
    for y in range(1, n + 1):
        for x in range(1, n + 1):
            centre = (BOARD_LEFT + CELL * x - CELL // 2, BOARD_TOP + CELL * y - CELL // 2)
            cell = COLOURS.get(pixel(*centre))
            cells.append(cell or ("H" if is_hole(pixel, x, y) else "?"))
    return "".join(cells)


def moves(table, colour):
    """Every move of colour as (sx, sy, tx, ty, table after, balls converted)."""
    n = math.isqrt(len(table))
    other = "R" if colour == "G" else "G"

    def at(x, y):
        return table[(y - 1) * n + x - 1] if 1 <= x <= n and 1 <= y <= n else None

    for sy in range(1, n + 1):
        for sx in range(1, n + 1):
            if at(sx, sy) != colour:
                continue
            for ty in range(sy - 2, sy + 3):
                for tx in range(sx - 2, sx + 3):
                    if at(tx, ty) != ".":
                        continue
                    cells = list(table)
                    if max(abs(tx - sx), abs(ty - sy)) == 2:
                        cells[(sy - 1) * n + sx - 1] = "."
                    cells[(ty - 1) * n + tx - 1] = colour
                    converted = 0
                    for y in range(ty - 1, ty + 2):
                        for x in range(tx - 1, tx + 2):
                            if at(x, y) == other:
                                cells[(y - 1) * n + x - 1] = colour
                                converted += 1
                    yield sx, sy, tx, ty, "".join(cells), converted


def choose(table, colour):
    """A copy that converts most, or without one the jump that does."""
    best = None
    for sx, sy, tx, ty, after, converted in moves(table, colour):
        key = (max(abs(tx - sx), abs(ty - sy)) == 1, converted)
        if best is None or key > best[0]:
            best = (key, f"{sx} {sy} {tx} {ty} {after}")
    return best[1] if best else ""


def red_answers_by_depth(before, most):
    """The tables after exactly one, two, ... most red moves from before."""
    tables = {before}
    for _ in range(most):
        tables = {after for table in tables for *_, after, _ in moves(table, "R")}
        yield tables


def red_answers(before, most):
    """The tables after one to most red moves from before."""
    return set().union(*red_answers_by_depth(before, most))


def ended(table):
    return "." not in table or "G" not in table or "R" not in table


def ink(pixel, left, top, width, height):
    """Which pixels of a label carry its red or green text, whatever lies
    behind. The green of the labels is darker than their red, so it needs a
    smaller lead over the other channels for the same share of the pixel."""
    mask = []
    for y in range(top, top + height):
        for x in range(left, left + width):
            r, g, b = pixel(x, y)
            mask.append(r - max(g, b) > 100 or g - max(r, b) > 60)
    return mask


# Labels that differ by less than a tenth of a "00" (about 400 pixels of ink)
# show the same text: green and red "00" differ by a few pixels of their
# edges, "00" and any other clock reading by more than 130.
SAME_TEXT_PIXELS = 40


def main(args):
    command = args[0] if args else ""
    if command == "read":
        print(read(pixels(args[1]), int(args[2])))
    elif command == "green":
        print(choose(args[1], "G"))
    elif command == "red":
        print(choose(args[1], "R"))
    elif command == "answer":
        pixel, before, most = pixels(args[1]), args[2], int(args[3])
        if pixel(*DIALOG_FRAME) == DIALOG_BLUE:
            print("over")
            return 0
        now = read(pixel, math.isqrt(len(before)))
        print(now)
        return 0 if now in red_answers(before, most) else 1
    elif command == "ended":
        before, most = args[2], int(args[3])
        seen = read(pixels(args[1]), math.isqrt(len(before)))
        # One move deeper only while no table that fits is over: each move
        # multiplies the tables to look at.
        fits = []
        for tables in itertools.chain([{before}], red_answers_by_depth(before, most)):
            fits += [t for t in tables if all(s in ("?", c) for s, c in zip(seen, t))]
            if any(ended(t) for t in fits):
                break
        print(f"{len(fits)} table(s) fit {seen}: {' '.join(fits)}")
        # The dialog hides some cells, so tables that differ only there fit
        # alike: the match was wrongly ended when no table that fits is over.
        return 0 if any(ended(t) for t in fits) else 1
    elif command == "same-text":
        x, y, x2, y2, w, h = map(int, args[2:4] + args[5:9])
        a = ink(pixels(args[1]), x, y, w, h)
        b = ink(pixels(args[4]), x2, y2, w, h)
        return 0 if sum(p != q for p, q in zip(a, b)) < SAME_TEXT_PIXELS else 1
    else:
        sys.exit(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
