// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/ball.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <utility>

namespace render {

namespace {

// The ball's pixels, row by row from the top: row dy (-25 ... 25) is the
// span |dx| <= 25 - |dy|, in which pixel dx has the colour of ring |dx| + |dy|.
constexpr int kRadius = kBallRings;
constexpr int kSide = 2 * kRadius + 1;
constexpr int kPixels = (kSide * kSide + 1) / 2;  // 1,301

constexpr int magnitude(int v) {
    return v < 0 ? -v : v;
}

constexpr int halfWidth(int dy) {
    return kRadius - magnitude(dy);
}

using BallPixels = std::array<std::uint32_t, kPixels>;

// A distance d rounds to r ... R when r - 1/2 <= d < R + 1/2, that is when
// (2r - 1)^2 <= 4 d^2 < (2R + 1)^2, in whole numbers.
constexpr bool onMarkRing(int dx, int dy) {
    const int fourSquares = 4 * (dx * dx + dy * dy);
    constexpr int inner = 2 * kMarkInnerRadius - 1;
    constexpr int outer = 2 * kMarkOuterRadius + 1;
    return fourSquares >= inner * inner && fourSquares < outer * outer;
}

constexpr Rgb pixelColour(BallColour colour, BallMark mark, int dx, int dy, int tint) {
    const int ring = magnitude(dx) + magnitude(dy);
    if (dy == 0 && (dx == 0 || dx == 1)) {
        return highlightColour(colour, tint);
    }
    if (mark == BallMark::Ring && onMarkRing(dx, dy)) {
        return markColour(colour, ring, tint);
    }
    return ringColour(colour, ring, tint);
}

constexpr BallPixels ballPixels(BallColour colour, BallMark mark, int tint) {
    BallPixels pixels{};
    std::size_t next = 0;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -halfWidth(dy); dx <= halfWidth(dy); ++dx) {
            pixels[next++] = pixelColour(colour, mark, dx, dy, tint).pixel();
        }
    }
    return pixels;
}

// The balls of one colour and mark in every tint, worked out by the compiler:
// drawing one copies its 51 rows. Each set is a constant of its own, so that
// no single one comes near the compiler's limit on the work of a constant.
using BallSet = std::array<BallPixels, kBallRings>;

constexpr BallSet ballSet(BallColour colour, BallMark mark) {
    BallSet balls{};
    for (int tint = 0; tint < kBallRings; ++tint) {
        balls[static_cast<std::size_t>(tint)] = ballPixels(colour, mark, tint);
    }
    return balls;
}

constexpr BallSet kGreenBalls = ballSet(BallColour::Green, BallMark::None);
constexpr BallSet kRedBalls = ballSet(BallColour::Red, BallMark::None);
constexpr BallSet kMarkedGreenBalls = ballSet(BallColour::Green, BallMark::Ring);
constexpr BallSet kMarkedRedBalls = ballSet(BallColour::Red, BallMark::Ring);

const BallSet& ballsOf(BallColour colour, BallMark mark) {
    if (mark == BallMark::Ring) {
        return colour == BallColour::Red ? kMarkedRedBalls : kMarkedGreenBalls;
    }
    return colour == BallColour::Red ? kRedBalls : kGreenBalls;
}

// Copies n >= 1 pixels in blocks of fixed size, the last block overlapping
// the one before: spans of a ball are a few dozen pixels, too short to pay for
// a call to a general copy routine.
inline void copySpan(std::uint32_t* to, const std::uint32_t* from, int n) {
    constexpr int kBlock = 8;
    constexpr int kHalfBlock = kBlock / 2;
    if (n >= kBlock) {
        for (int i = 0; i + kBlock < n; i += kBlock) {
            std::memcpy(to + i, from + i, kBlock * sizeof(std::uint32_t));
        }
        std::memcpy(to + n - kBlock, from + n - kBlock, kBlock * sizeof(std::uint32_t));
    } else if (n >= kHalfBlock) {
        std::memcpy(to, from, kHalfBlock * sizeof(std::uint32_t));
        std::memcpy(to + n - kHalfBlock, from + n - kHalfBlock, kHalfBlock * sizeof(std::uint32_t));
    } else {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Where each row of a ball's pixels begins in its list.
constexpr int rowOffset(int row) {
    int offset = 0;
    for (int r = 0; r < row; ++r) {
        offset += 2 * halfWidth(r - kRadius) + 1;
    }
    return offset;
}

template <std::size_t Row>
inline constexpr int kRowHalf = halfWidth(static_cast<int>(Row) - kRadius);
template <std::size_t Row>
inline constexpr int kRowOffset = rowOffset(static_cast<int>(Row));

// The rows of a ball that lies wholly inside the picture, its top row's
// centre pixel at topCentre. Each row's length and place are constants here,
// so that each compiles to a few straight moves with no loop to mispredict.
template <std::size_t... Row>
void copyRows(std::uint32_t* topCentre, const std::uint32_t* source, std::index_sequence<Row...>) {
    (copySpan(topCentre + static_cast<std::ptrdiff_t>(Row) * Canvas::kWidth - kRowHalf<Row>,
              source + kRowOffset<Row>, 2 * kRowHalf<Row> + 1),
     ...);
}

}  // namespace

void drawBall(Canvas& canvas, BallColour colour, int x, int y, int tint, BallMark mark) {
    assert(tint >= 0 && tint < kBallRings);
    const int cx = Canvas::kCellSize * x - 40;
    const int cy = Canvas::kCellSize * y - 40;
    const std::uint32_t* source = ballsOf(colour, mark)[static_cast<std::size_t>(tint)].data();
    if (cx >= kRadius && cx + kRadius < Canvas::kWidth && cy >= kRadius &&
        cy + kRadius < Canvas::kHeight) {
        copyRows(canvas.row(cy - kRadius) + cx, source, std::make_index_sequence<kSide>());
        return;
    }
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        const int half = halfWidth(dy);
        const int py = cy + dy;
        if (py >= 0 && py < Canvas::kHeight) {
            // The span cx - half ... cx + half, cut to the picture.
            const int left = cx - half < 0 ? half - cx : 0;
            const int right = cx + half >= Canvas::kWidth ? cx + half - (Canvas::kWidth - 1) : 0;
            const int count = 2 * half + 1 - left - right;
            if (count > 0) {
                copySpan(canvas.row(py) + (cx - half + left), source + left, count);
            }
        }
        source += 2 * half + 1;
    }
}

}  // namespace render
