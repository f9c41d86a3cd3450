// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/canvas.h"

namespace testing_support {

// Paints the whole picture in one colour, so that every later write shows.
inline void fillWith(render::Canvas& canvas, render::Rgb colour) {
    canvas.setPen(colour);
    for (int y = 0; y < render::Canvas::kHeight; ++y) {
        canvas.drawLine(0, y, render::Canvas::kWidth, y);
    }
}

}  // namespace testing_support
