// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/language_choice.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace shell {

namespace {

// "de_DE.UTF-8@euro" without its code set and modifier: "de_DE".
QString withoutCodeSet(const QString& entry) {
    const qsizetype end = entry.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return end < 0 ? entry : entry.left(end);
}

// The locales that name no language: the texts as written.
bool isPlainLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

const QString kEnglish = QStringLiteral("en");

}  // namespace

LocaleVariables localeVariables() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

// The first variable that is not empty decides alone, and an empty result means the texts as
// written. "pt_BR.UTF-8" is cut to "pt_BR", then looked up as "pt_BR" and as "pt".
QString chosenLanguage(const LocaleVariables& variables, const QStringList& translated) {
    for (const QString& value :
         {variables.language, variables.allCategories, variables.messages, variables.lang}) {
        if (value.isEmpty()) {
            continue;
        }
        for (const QString& entry : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString name = withoutCodeSet(entry);
            const QString language = name.section(QLatin1Char('_'), 0, 0);
            if (isPlainLocale(name)) {
                return {};
            }
            // The full name goes first, so that a regional translation wins over the general one.
            for (const QString& candidate : {name, language}) {
                if (translated.contains(candidate)) {
                    return candidate;
                }
            }
            // English without a translation of its own ends the search, so "en:de" does not go on
            // to German.
            if (language == kEnglish) {
                return {};
            }
        }
        // None of the entries matched; the later variables are not asked, even if they name a
        // translated language.
        return {};
    }
    return {};
}

}  // namespace shell
