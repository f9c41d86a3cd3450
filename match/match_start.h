#pragma once

namespace match {

struct Game;

// The start of a match (the rules' part of the Start button): the opening
// balls in the corners, the first mover (the colours take turns from one match
// to the next), the points and the Abort button. The caller hides Start and
// starts the music after it.
void startMatch(Game& game);

}  // namespace match
