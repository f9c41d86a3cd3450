// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/player_language.h"

#include <QDir>
#include <QTranslator>

#include "shell/desktop/language_choice.h"

namespace shell {

namespace {

const QString kFolder = QStringLiteral(":/translations/");
const QString kPrefix = QStringLiteral("quellinor_");
const QString kSuffix = QStringLiteral(".qm");

}  // namespace

QStringList translatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList({kPrefix + QLatin1Char('*') + kSuffix})) {
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    }
    return languages;
}

bool loadPlayerLanguage(QTranslator& translator) {
    const QString language = chosenLanguage(localeVariables(), translatedLanguages());
    return !language.isEmpty() && translator.load(kFolder + kPrefix + language + kSuffix);
}

QLocale localeOfLanguage(const QString& language, const QLocale& system) {
    const QLocale spoken(language.isEmpty() ? QStringLiteral("en") : language);
    // By its name only: the system's locale itself writes numbers as
    // LC_NUMERIC says, which is often C's "2.5" under German words.
    return system.language() == spoken.language() ? QLocale(system.name()) : spoken;
}

QLocale playerLocale() {
    return localeOfLanguage(chosenLanguage(localeVariables(), translatedLanguages()),
                            QLocale::system());
}

}  // namespace shell
