#pragma once

#include "render/canvas.h"
#include "render/rgb.h"

namespace render {

enum class BallColour { Green, Red };

inline constexpr int kBallRings = 25;

// A ball is a diamond of 25 one-colour rings around the centre of its cell,
// bright at the centre and dark at the rim, with a two-pixel highlight at the
// centre. The tint (0 ... 24) shifts the colours: a green ball paler and
// greyer, a red ball darker.
Rgb ringColour(BallColour colour, int ring, int tint);
Rgb highlightColour(BallColour colour, int tint);

// Draws the ball of cell (x, y) over whatever the picture holds there.
void drawBall(Canvas& canvas, BallColour colour, int x, int y, int tint);

}  // namespace render
