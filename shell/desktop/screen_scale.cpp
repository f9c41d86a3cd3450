// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/screen_scale.h"

#include <QByteArrayList>
#include <algorithm>

#include "shell/stage/stage_layout.h"

namespace shell {

// Turns screen sizes into scale factors, the tighter direction deciding: 1920 x 1080 gives
// min(2.4, 1.8) = 1.8, and 640 x 480 gives 0.8, raised to 1.
double stageScale(QSize screen) {
    return std::max(1.0, std::min(screen.width() / double{layout::kStageWidth},
                                  screen.height() / double{layout::kStageHeight}));
}

QByteArray screenScaleFactors(const std::vector<NamedScreen>& screens) {
    QByteArrayList factors;
    for (const NamedScreen& screen : screens) {
        // Six significant digits at most: 1366 x 768 becomes "name=1.28".
        factors.append(screen.name.toUtf8() + '=' +
                       QByteArray::number(stageScale(screen.size), 'g', 6));
    }
    return factors.join(';');
}

}  // namespace shell
