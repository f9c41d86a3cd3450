#pragma once

#include "match/settings.h"

namespace match {

// Where a style caption goes, in main-window pixels.
struct LabelPlace {
    int left = 0;
    int top = 0;
    constexpr bool operator==(const LabelPlace&) const = default;
};

// What the rules show on the screen. The shell implements it with widgets;
// tests record the calls.
class BoardView {
public:
    virtual ~BoardView() = default;

    // PresentBoard: copy the board picture onto the board area.
    virtual void presentBoard() = 0;

    // Move the caption picture of one table style and show or hide it.
    virtual void placeStyleCaption(TableStyle style, LabelPlace place, bool shown) = 0;
};

// What the rules play.
class Audio {
public:
    virtual ~Audio() = default;

    // Hang: sound effect number 1 ... 6.
    virtual void Hang(int effect) = 0;
};

}  // namespace match
