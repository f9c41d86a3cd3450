// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sound/media_files.h"

namespace shell {

namespace {

// The files by effect number 1 ... 6; numbers 2 and 3 have files that no
// occasion plays, and start-up requires them all the same.
const char* const kEffectFiles[] = {"1.wav", "11.wav", "2.wav", "3.wav", "4.wav", "111.wav"};
const char* const kMatchMusic = "music.mp3";
const char* const kOptionsMusic = "options.mp3";

}  // namespace

QString effectFile(match::Effect effect) {
    return QLatin1String(kEffectFiles[static_cast<int>(effect) - 1]);
}

QList<match::Effect> playedEffects() {
    using match::Effect;
    return {Effect::Click, Effect::Pause, Effect::Winner, Effect::Stop};
}

QString matchMusicFile() {
    return QLatin1String(kMatchMusic);
}

QString optionsMusicFile() {
    return QLatin1String(kOptionsMusic);
}

QStringList mediaFiles() {
    // Start-up tests the effects in the order of their names, then the music.
    return {QLatin1String(kEffectFiles[0]),
            QLatin1String(kEffectFiles[1]),
            QLatin1String(kEffectFiles[5]),
            QLatin1String(kEffectFiles[2]),
            QLatin1String(kEffectFiles[3]),
            QLatin1String(kEffectFiles[4]),
            matchMusicFile(),
            optionsMusicFile()};
}

QString mediaPath(const QString& appDir, const QString& file) {
    // Any spelling of the folder on disk will do ("DATA", "data").
    return resolvePath(appDir, QStringLiteral("Data/") + file);
}

bool mediaComplete(const QString& appDir, const std::function<bool(const QString&)>& readable) {
    for (const QString& file : mediaFiles()) {
        // The start-up test has always spelt the folder in capitals.
        if (!readable(resolvePath(appDir, QStringLiteral("DATA/") + file))) {
            return false;
        }
    }
    return true;
}

}  // namespace shell
