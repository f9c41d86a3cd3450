// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace shell {

// Qt's font database asks fontconfig for its current configuration, which
// FcInit has then already loaded.
FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::wait() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

}  // namespace shell
