#include "render/ball.h"

#include <cstdint>

namespace render {

namespace {

constexpr std::uint8_t channel(int value) {
    return static_cast<std::uint8_t>(value);
}

}  // namespace

// Every channel stays within 14 ... 255 for rings 1 ... 25 and tints 0 ... 24.
Rgb ringColour(BallColour colour, int i, int d) {
    if (colour == BallColour::Green) {
        return {channel(89 + d - 3 * i), channel(255 - d - 8 * i), channel(89 + d - 3 * i)};
    }
    return {channel(255 - d - 7 * i), channel(99 - 3 * i), channel(99 - 3 * i)};
}

Rgb highlightColour(BallColour colour, int d) {
    if (colour == BallColour::Green) {
        return {99, channel(255 - d), 99};
    }
    return {channel(255 - d), 99, 99};
}

void drawBall(Canvas& canvas, BallColour colour, int x, int y, int tint) {
    const int cx = Canvas::kCellSize * x - 40;
    const int cy = Canvas::kCellSize * y - 40;
    // Line leaves its end pixel unpainted, so the four sides of ring i paint
    // its 4i pixels exactly once.
    for (int i = 1; i <= kBallRings; ++i) {
        canvas.Sc(ringColour(colour, i, tint));
        canvas.Line(cx - i, cy, cx, cy - i);
        canvas.Line(cx, cy - i, cx + i, cy);
        canvas.Line(cx + i, cy, cx, cy + i);
        canvas.Line(cx, cy + i, cx - i, cy);
    }
    canvas.Sc(highlightColour(colour, tint));
    canvas.Line(cx, cy, cx + 2, cy);
}

}  // namespace render
