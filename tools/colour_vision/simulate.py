#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quellinor developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screenshot as a player without red-green colour vision sees it, and how
far apart green's and red's balls are then.

  simulate.py SHOT.png OUTDIR     writes OUTDIR/NAME-deuteranopia.png and
                                  OUTDIR/NAME-protanopia.png
  simulate.py measure SHOT.png N  for the N x N table of an 800 x 600
                                  screenshot: how green's and red's balls
                                  differ, as seen with normal colour vision
                                  and with each of the two dichromacies

The simulation is the model of Machado, Oliveira and Fernandes, "A
Physiologically-based Model for Simulation of Color Vision Deficiency" (IEEE
Transactions on Visualization and Computer Graphics 15(6), 2009), at full
severity: a 3 x 3 matrix applied to linear RGB. tests/core/colour_vision_test
applies the same to the balls as drawn. Colour differences are CIE 1976
Delta E in CIELAB (D65); about 2 is just noticeable, above 10 plain to see.

Only the system's Python and ImageMagick's convert are needed: convert turns
PNG into binary PPM and back, the pixels are worked here.
"""

import math
import os
import re
import subprocess
import sys

DICHROMACIES = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
}

# The board picture stands at (8, 2) on the 800 x 600 stage; cells are 80
# pixels, a ball a diamond of radius 25 around its cell's centre, and the
# mark ring the pixels whose distance from the centre rounds to 9 ... 12.
BOARD_LEFT, BOARD_TOP, CELL, RADIUS = 8, 2, 80, 25
MARK_BAND, INSIDE_BAND, OUTSIDE_BAND = range(9, 13), range(5, 9), range(13, 17)


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


LINEAR = [linear(c) for c in range(256)]


def encoded(value):
    value = min(max(value, 0.0), 1.0)
    c = 12.92 * value if value <= 0.0031308 else 1.055 * value ** (1 / 2.4) - 0.055
    return round(255 * c)


def seen(pixel, matrix):
    """A pixel as the dichromat sees it, in sRGB."""
    rgb = [LINEAR[c] for c in pixel]
    return tuple(encoded(sum(m * c for m, c in zip(row, rgb))) for row in matrix)


def lab(pixel):
    r, g, b = (LINEAR[c] for c in pixel)
    xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
           0.0193 * r + 0.1192 * g + 0.9505 * b)
    f = [t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
         for t in (xyz[0] / 0.95047, xyz[1], xyz[2] / 1.08883)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def read_ppm(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    assert header, f"{path}: convert gave no 8-bit binary PPM"
    return int(header[1]), int(header[2]), data[header.end():]


def write_png(path, width, height, raw):
    ppm = b"P6\n%d %d\n255\n" % (width, height) + bytes(raw)
    subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)


def simulate(shot, outdir):
    width, height, raw = read_ppm(shot)
    name = os.path.splitext(os.path.basename(shot))[0]
    for dichromacy, matrix in DICHROMACIES.items():
        cache = {}
        out = bytearray(len(raw))
        for i in range(0, len(raw), 3):
            pixel = raw[i:i + 3]
            if pixel not in cache:
                cache[pixel] = bytes(seen(tuple(pixel), matrix))
            out[i:i + 3] = cache[pixel]
        path = os.path.join(outdir, f"{name}-{dichromacy}.png")
        write_png(path, width, height, out)
        print(path)


def diamond():
    """The offsets of a ball's pixels, row by row."""
    return [(dx, dy) for dy in range(-RADIUS, RADIUS + 1)
            for dx in range(-(RADIUS - abs(dy)), RADIUS - abs(dy) + 1)]


def balls(pixel, n):
    """The balls of the table by colour: each a list of its pixels. A ball's
    side is told by its centre, the highlight: green's is the greener."""
    found = {"green": [], "red": []}
    for y in range(1, n + 1):
        for x in range(1, n + 1):
            cx, cy = BOARD_LEFT + CELL * x - CELL // 2, BOARD_TOP + CELL * y - CELL // 2
            r, g, b = pixel(cx, cy)
            side = "green" if g > 200 and r < 120 else "red" if r > 200 and g < 120 else None
            if side:
                found[side].append([pixel(cx + dx, cy + dy) for dx, dy in diamond()])
    return found


def mean_colour(pixels):
    return tuple(sum(p[k] for p in pixels) / len(pixels) for k in range(3))


def delta_e(a, b):
    return math.dist(a, b)


def correlation(a, b):
    ma, mb = sum(a) / len(a), sum(b) / len(b)
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    return cov / math.sqrt(sum((x - ma) ** 2 for x in a) * sum((y - mb) ** 2 for y in b))


def band(ball_labs, radii):
    offsets = diamond()
    return [c for (dx, dy), c in zip(offsets, ball_labs) if round(math.hypot(dx, dy)) in radii]


def measure(shot, n):
    width, _, raw = read_ppm(shot)

    def pixel(x, y):
        i = 3 * (y * width + x)
        return tuple(raw[i:i + 3])

    found = balls(pixel, n)
    print(f"{shot}: {len(found['green'])} green and {len(found['red'])} red balls")
    if not found["green"] or not found["red"]:
        return 1
    views = {"normal vision": None, **DICHROMACIES}
    print(f"{'':15} {'green-red dE':>12} {'lightness r':>11} {'mark dE':>8}")
    for view, matrix in views.items():
        def labs(ball):
            return [lab(p if matrix is None else seen(p, matrix)) for p in ball]

        green = [labs(ball) for ball in found["green"]]
        red = [labs(ball) for ball in found["red"]]
        # The average ball of each side, pixel by pixel.
        green_mean = [mean_colour(column) for column in zip(*green)]
        red_mean = [mean_colour(column) for column in zip(*red)]
        apart = sum(delta_e(g, r) for g, r in zip(green_mean, red_mean)) / len(green_mean)
        alike = correlation([c[0] for c in green_mean], [c[0] for c in red_mean])
        # The mark ring against the body on either side of it, in red's balls.
        mark = sum(delta_e(mean_colour(band(ball, MARK_BAND)),
                           mean_colour(band(ball, INSIDE_BAND) + band(ball, OUTSIDE_BAND)))
                   for ball in red) / len(red)
        print(f"{view:15} {apart:12.1f} {alike:11.3f} {mark:8.1f}")
    print("green-red dE: the mean Delta E between the average green and the average red\n"
          "ball, pixel by pixel; lightness r: how alike their pictures of lightness are\n"
          "(1: the same picture, brighter or darker); mark dE: in red's balls, the mark\n"
          "ring's mean colour against that of the body on either side of it.")
    return 0


def main(args):
    if len(args) == 3 and args[0] == "measure":
        return measure(args[1], int(args[2]))
    if len(args) == 2 and args[0] != "measure":
        os.makedirs(args[1], exist_ok=True)
        simulate(args[0], args[1])
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
