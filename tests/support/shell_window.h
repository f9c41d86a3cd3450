// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <ostream>

#include "shell/sound/media_files.h"
#include "shell/sound/voice.h"
#include "shell/window/main_window.h"
#include "tests/support/inline_analyst.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace testing_support {

// A music voice that plays nothing and writes every call into a shared log,
// naming itself by the music it owns.
class RecordingMusic : public shell::MusicVoice {
public:
    RecordingMusic(QStringList& log, QStringList& prepared, QString name)
        : m_log(log), m_prepared(prepared), m_name(std::move(name)) {}
    void prepare() override { m_prepared << m_name; }
    void open(const QString& path) override {
        m_log << m_name + QStringLiteral(": open ") + path.section(QLatin1Char('/'), -1);
    }
    void play() override { m_log << m_name + QStringLiteral(": play"); }
    void stop() override { m_log << m_name + QStringLiteral(": stop"); }
    void release() override { m_log << m_name + QStringLiteral(": release"); }
    // As if the file had played to its end.
    void finish() const { reportEndOfPlay(); }

private:
    QStringList& m_log;
    QStringList& m_prepared;
    QString m_name;
};

// An effect voice that plays nothing and writes every call into the shared
// log, naming itself by its file.
class RecordingEffect : public shell::EffectVoice {
public:
    RecordingEffect(QStringList& log, QStringList& prepared, QString name)
        : m_log(log), m_prepared(prepared), m_name(std::move(name)) {}
    void prepare() override { m_prepared << m_name; }
    void play() override { m_log << m_name + QStringLiteral(": play"); }
    void stop() override { m_log << m_name + QStringLiteral(": stop"); }
    void release() override { m_log << m_name + QStringLiteral(": release"); }

private:
    QStringList& m_log;
    QStringList& m_prepared;
    QString m_name;
};

// A program folder of its own for each test, optionally with a settings file
// and the media files, and a main window on it whose voices record.
class ProgramFolder : public ::testing::Test {
protected:
    QString appDir() const { return folder.path() + QLatin1Char('/'); }

    void storeSettings(const QByteArray& line) {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        QFile file(appDir() + QStringLiteral("Data/quellinor.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(line);
    }

    QByteArray storedSettings() const {
        QFile file(appDir() + QStringLiteral("Data/quellinor.cfg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Every media file, or all but one; the voices never read them.
    void storeMedia(const QString& except = {}) {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        for (const QString& name : shell::mediaFiles()) {
            if (name != except) {
                QFile file(appDir() + QStringLiteral("Data/") + name);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
    }

    // Voices that record into played and prepared.
    shell::VoiceFactory recordingVoices() {
        return {[this](const QString& ownFile) -> std::unique_ptr<shell::MusicVoice> {
                    const QString name = ownFile.section('/', -1);
                    auto voice = std::make_unique<RecordingMusic>(played, prepared, name);
                    musicVoices[name] = voice.get();
                    return voice;
                },
                [this](const QString& file) -> std::unique_ptr<shell::EffectVoice> {
                    effectsMade << file.section('/', -1);
                    return std::make_unique<RecordingEffect>(played, prepared,
                                                             file.section('/', -1));
                }};
    }

    // Its reviews rated at once by an analyst that analyst then points to.
    std::unique_ptr<shell::MainWindow> makeWindow() {
        auto window = std::make_unique<shell::MainWindow>(
            appDir(), recordingVoices(), [this]() -> std::unique_ptr<match::Analyst> {
                auto made = std::make_unique<InlineAnalyst>();
                analyst = made.get();
                return made;
            });
        // As the event loop's first turn does once the window shows.
        window->finishStartUp();
        return window;
    }

    template <typename Widget = QWidget>
    static Widget* control(const QObject& window, const char* name) {
        return window.findChild<Widget*>(QLatin1String(name));
    }

    static void type(QWidget& target, int key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&target, &press);
    }

    QTemporaryDir folder;
    QStringList played;       // every call the voices received, in order
    QStringList prepared;     // the voices made ready for their first play, in order
    QStringList effectsMade;  // the files of the effect voices made, in order
    // The last window's music voices by name: "music.mp3", "options.mp3".
    std::map<QString, RecordingMusic*> musicVoices;
    InlineAnalyst* analyst = nullptr;  // the last window's, once a review opened
};

}  // namespace testing_support
