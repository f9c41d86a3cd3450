// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "match/frontend.h"
#include "shell/data/data_folder.h"

namespace shell {

// The game's eight sounds and pieces of music, all in the Data folder beside
// the program. This is the one list of their names.

// The file of a sound effect.
QString effectFile(match::Effect effect);

// The effects the rules play, in the order of their numbers.
QList<match::Effect> playedEffects();

// The match music and the options music.
QString matchMusicFile();
QString optionsMusicFile();

// Every media file, in the order start-up tests them.
QStringList mediaFiles();

// The path of a media file in the program's folder.
QString mediaPath(const QString& appDir, const QString& file);

// Whether every media file is readable; the test stops at the first that is
// not. The probe is fileReadable unless a test watches the order.
bool mediaComplete(const QString& appDir,
                   const std::function<bool(const QString&)>& readable = fileReadable);

}  // namespace shell
