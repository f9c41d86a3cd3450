// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "shell/data/data_folder.h"
#include "shell/desktop/command_line.h"
#include "shell/desktop/font_warm_up.h"
#include "shell/desktop/game_title.h"
#include "shell/desktop/platform_choice.h"
#include "shell/desktop/player_language.h"
#include "shell/desktop/quit_signals.h"
#include "shell/desktop/screen_scale.h"
#include "shell/desktop/x_screen.h"
#include "shell/widgets/controls.h"
#include "shell/window/main_window.h"
#include "shell/window/match_review.h"

namespace {

// Without a display Qt would abort with a long message and a core dump; the
// player gets one clear line and a plain failure instead.
void failWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        // The application that would hold the player's language is what
        // failed to start: the line is looked up in the translation itself.
        const char* const line = QT_TRANSLATE_NOOP(
            "shell::Program", "no display to open the game window on (is DISPLAY set?)");
        QTranslator language;
        const QString translated = shell::loadPlayerLanguage(language)
                                       ? language.translate("shell::Program", line)
                                       : QString();
        std::fputs(qPrintable(QStringLiteral("quellinor: %1\n")
                                  .arg(translated.isEmpty() ? QLatin1String(line) : translated)),
                   stderr);
        std::_Exit(1);
    }
    // The fatal message above says it better than the platform's warnings.
    if (type == QtWarningMsg && !message.contains(QStringLiteral("display"))) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Qt's scale factors must be set before the application exists, so the
// screens are measured first: asked straight from the X server, which takes a
// millisecond, or else with a short-lived application, which takes some 30 ms
// of the start. On X each screen gets its own factor (stageScale), so the
// stage fills the monitor the game opens on whichever it is; on Wayland the
// primary screen's factor is the program's. A factor set by the user is kept.
// Factors below 1 are never asked for: Qt paints widgets at a device pixel
// ratio of at least 1, so under such a factor the stage would be drawn
// unscaled and cut off; the main window scales it down itself (StageView).
void scaleToScreens(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
        qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    std::optional<std::vector<shell::NamedScreen>> screens = shell::screensFromX();
    if (!screens) {
        std::optional<double> primaryFactor;
        {
            std::vector<char*> args(argv, argv + argc);
            int count = argc;
            QGuiApplication probe(count, args.data());
            // Qt 6.4's Wayland platform lays a window out wrongly when it
            // goes to an output of another factor: there the program takes
            // the one factor of the primary screen.
            if (QGuiApplication::platformName() != QLatin1String("xcb")) {
                primaryFactor =
                    shell::stageScale(QGuiApplication::primaryScreen()->geometry().size());
            } else {
                screens.emplace();
                for (const QScreen* screen : QGuiApplication::screens()) {
                    screens->push_back({screen->name(), screen->geometry().size()});
                }
            }
        }
        // The probe and its threads are gone before the factor is written.
        if (primaryFactor) {
            qputenv("QT_SCALE_FACTOR", QByteArray::number(*primaryFactor, 'g', 6));
            return;
        }
    }
    // An X server without named monitors has one screen: the one factor is
    // the program's.
    if (screens->size() == 1 && screens->front().name.isEmpty()) {
        qputenv("QT_SCALE_FACTOR",
                QByteArray::number(shell::stageScale(screens->front().size), 'g', 6));
    } else {
        qputenv("QT_SCREEN_SCALE_FACTORS", shell::screenScaleFactors(*screens));
    }
}

// Everything the program writes into its own environment is written here,
// before any thread of ours starts. The order matters: setenv of a new name
// moves the C library's array of variables and frees the old one, and a
// getenv running on another thread at that moment reads freed memory.
// fontconfig, loading on the font thread, reads dozens of variables; started
// before these were written, it crashed the program, rarely, before its
// window showed. Only the short-lived application that measures the screens
// runs in between, and it reads the platform and the scaling switches
// written before it.
void writeQtEnvironment(int argc, char** argv) {
    const QByteArray platform = shell::platformToAsk(
        qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), shell::waylandPlatformInstalled());
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
    scaleToScreens(argc, argv);
}

}  // namespace

// The name the program was started by, for its usage.
QString programName(const char* path) {
    return QFileInfo(QFile::decodeName(path)).fileName();
}

QStringList argumentsAfterName(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// --help and --version need no display: they are answered before anything
// starts. Gives the exit code when the program is to end here.
std::optional<int> answerCommandLine(int argc, char** argv) {
    switch (shell::readCommandLine(argumentsAfterName(argc, argv)).request) {
        case shell::CommandLineRequest::ShowHelp: {
            // The usage speaks the player's language, which only an
            // application holds: one without a display, which starts no
            // thread, serves for it.
            std::vector<char*> args(argv, argv + argc);
            int count = argc;
            const QCoreApplication application(count, args.data());
            QTranslator language;
            if (shell::loadPlayerLanguage(language)) {
                QCoreApplication::installTranslator(&language);
            }
            std::fputs(qPrintable(shell::usageText(programName(argv[0]))), stdout);
            return 0;
        }
        case shell::CommandLineRequest::ShowVersion:
            std::fputs(qPrintable(shell::versionText(QStringLiteral(QUELLINOR_VERSION))), stdout);
            return 0;
        case shell::CommandLineRequest::Unknown:
        case shell::CommandLineRequest::Play:
            break;
    }
    return std::nullopt;
}

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = answerCommandLine(argc, argv)) {
        return *exitCode;
    }
    qInstallMessageHandler(failWithoutDisplay);
    writeQtEnvironment(argc, argv);
    shell::FontWarmUp fonts;
    QApplication app(argc, argv);
    QTranslator language;
    if (shell::loadPlayerLanguage(language)) {
        QApplication::installTranslator(&language);
    }
    QLocale::setDefault(shell::playerLocale());
    // Qt has taken its own options out; what is left is the game's or unknown.
    const shell::CommandLine commandLine = shell::readCommandLine(QApplication::arguments().mid(1));
    if (commandLine.request == shell::CommandLineRequest::Unknown) {
        std::fputs(qPrintable(shell::usageText(programName(argv[0]))), stderr);
        return 2;
    }
    // A record to review is read and played again before any window opens:
    // one that cannot be is the one line that says why.
    std::optional<match::MatchRecord> toReview;
    if (!commandLine.reviewFile.isEmpty()) {
        auto record = shell::reviewableRecord(commandLine.reviewFile);
        if (const auto* why = std::get_if<QString>(&record)) {
            std::fputs(qPrintable(*why + QLatin1Char('\n')), stderr);
            return 1;
        }
        toReview = std::move(std::get<match::MatchRecord>(record));
    }
    QApplication::setApplicationName(shell::kGameName);
    QApplication::setApplicationDisplayName(shell::gameTitle());
    // The name of the desktop entry: Wayland compositors match the window to
    // it (its icon, its name in the dock) through this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quellinor"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    fonts.wait();
    shell::setUpFonts();

    shell::MainWindow window(shell::programFolder());
    if (commandLine.startInWindow) {
        window.showWindowLayout();
    } else {
        window.showFullScreenLayout();
    }
    if (toReview && !window.reviewRecord(*toReview)) {
        //: An error line when --review FILE is given while the match kept at the
        //: last quit has come back onto the table.
        const QString line = QCoreApplication::translate(
            "shell::Program",
            "the review does not open: a match kept at the last quit is on the table");
        std::fputs(qPrintable(QStringLiteral("quellinor: %1\n").arg(line)), stderr);
    }
    const shell::QuitSignals quitSignals([&window] { window.close(); });
    return QApplication::exec();
}
