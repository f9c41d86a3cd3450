// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringList>

class QTranslator;

namespace shell {

// The game's texts are written in English and translated with Qt's
// translation system: translations/quellinor_LANGUAGE.ts, compiled at build
// time into the program's resources as :/translations/quellinor_LANGUAGE.qm.
// The language is chosen once, at the start, from the environment.

// The languages the game has translations for ("de", "fr", ...).
QStringList translatedLanguages();

// Loads the translation of the player's language (chosenLanguage of the
// environment's locale variables) into translator. False, the translator
// left empty, when the game speaks English.
bool loadPlayerLanguage(QTranslator& translator);

// The locale the game writes its numbers and dates in, so that they read as
// its words do ("2,5" beside German words): the locale of the language it
// speaks, English for English; the system's country where the system's
// locale is of that same language (en_GB, de_CH).
QLocale localeOfLanguage(const QString& language, const QLocale& system);
QLocale playerLocale();

}  // namespace shell
