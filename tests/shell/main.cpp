// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QApplication>

#include "shell/widgets/controls.h"

// Shell tests run without a display. The platform is chosen here rather than
// in the environment, since test discovery runs this binary at build time.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    shell::setUpFonts();
    return RUN_ALL_TESTS();
}
