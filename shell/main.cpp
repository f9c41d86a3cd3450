// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "shell/controls.h"
#include "shell/data_folder.h"
#include "shell/main_window.h"
#include "shell/stage_layout.h"
#include "shell/x_screen.h"

namespace {

// Without a display Qt would abort with a long message and a core dump; the
// player gets one clear line and a plain failure instead.
void failWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs("quellinor: no display to open the game window on (is DISPLAY set?)\n", stderr);
        std::_Exit(1);
    }
    // The fatal message above says it better than the platform's warnings.
    if (type == QtWarningMsg && !message.contains(QStringLiteral("display"))) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// The layout is made for 800 x 600. On a larger screen the whole program is
// scaled by Qt by the largest factor that still fits, so every widget, click
// and dialog keeps its 800 x 600 coordinates. The factor must be set before
// the application exists, so the screen is measured first: asked straight
// from the X server, which takes a millisecond, or else with a short-lived
// application, which takes some 30 ms of the start.
// A smaller screen keeps the factor 1 and the main window scales the stage
// down itself (StageView): Qt paints widgets at a device pixel ratio of at
// least 1, so under a factor below 1 the stage would be drawn unscaled and
// cut off.
void scaleToScreen(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    std::optional<QSize> screen = shell::primaryScreenSizeFromX();
    if (!screen) {
        std::vector<char*> args(argv, argv + argc);
        int count = argc;
        QGuiApplication probe(count, args.data());
        screen = QGuiApplication::primaryScreen()->geometry().size();
    }
    const double factor =
        std::max(1.0, std::min(screen->width() / double{shell::layout::kStageWidth},
                               screen->height() / double{shell::layout::kStageHeight}));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(failWithoutDisplay);
    scaleToScreen(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellinor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quellinor v" QUELLINOR_SHOWN_VERSION));
    // The name of the desktop entry: Wayland compositors match the window to
    // it (its icon, its name in the dock) through this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quellinor"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    shell::setUpFonts();

    shell::MainWindow window(shell::programFolder());
    window.showFullScreenLayout();
    return QApplication::exec();
}
