#pragma once

#include <cstdint>

namespace match {

// The three table styles; None when the settings ticked no style, which plays
// and draws like Default but shows no caption.
enum class TableStyle : std::uint8_t { None, Default, Holed, Mystic };

// The choices that shape a match, as read from the settings file and changed
// in the option panels.
struct Settings {
    std::uint8_t tableSize = 0;  // 5, 6 or 7 cells per side
    std::uint8_t gameMode = 0;   // 1 two humans, 2 computer "Easy", 3 computer "Normal"
    bool tableDirty = false;     // the next reset draws the empty table afresh
    TableStyle tableStyle = TableStyle::None;
    bool randomColours = false;    // every drawing of a ball takes a random tint
    bool animatedWindows = false;  // panels slide and the window shrinks on quitting
    std::uint8_t timeSetting = 0;  // minutes: 1, 3, 5, 7 or 10; 50 for no limit
};

}  // namespace match
