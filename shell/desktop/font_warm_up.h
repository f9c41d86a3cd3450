// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace shell {

// Reading the font configuration (some sixty XML files on a Debian desktop)
// is the largest part of the start-up's own work, and the first text the
// stage lays out waits for it. It needs nothing of Qt, so it runs on a thread
// of its own while the application connects to the display; wait() before
// the first widget is made. fontconfig reads the environment as it loads:
// make it only once the program has written its own variables.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait();

private:
    std::thread m_thread;
};

}  // namespace shell
