// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop/language_choice.h"

#include <QLocale>

#include <gtest/gtest.h>

#include "shell/desktop/player_language.h"

namespace {

TEST(LanguageChoice, TheFirstVariableSetDecidesItsFirstTranslatedEntryWins) {
    const QStringList translated{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                 QStringLiteral("pt_BR")};
    const struct {
        const char* language;  // LANGUAGE
        const char* all;       // LC_ALL
        const char* messages;  // LC_MESSAGES
        const char* lang;      // LANG
        const char* chosen;
    } cases[] = {
        {"", "", "", "", ""},  // nothing set: English
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "fr_CA.UTF-8@euro", "fr"},
        {"", "", "", "de", "de"},
        {"", "", "", "C", ""},
        {"", "", "", "C.UTF-8", ""},
        {"", "", "", "POSIX", ""},
        {"", "", "", "it_IT.UTF-8", ""},  // no translation: English
        {"", "", "es_ES.UTF-8", "de_DE.UTF-8", "es"},
        {"", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "fr"},
        {"de", "fr_FR.UTF-8", "es_ES.UTF-8", "en_US.UTF-8", "de"},
        {"de:fr", "", "", "", "de"},
        {"it:fr:de", "", "", "", "fr"},     // the first entry translated
        {"it", "", "", "de_DE.UTF-8", ""},  // LANGUAGE set decides, though it names none
        {"en_GB:de", "", "", "", ""},       // English asked for first
        {"C:de", "", "", "", ""},
        {"de", "C", "", "", "de"},          // unlike gettext, LANGUAGE counts under C too
        {"pt_BR:de", "", "", "", "pt_BR"},  // language and country, where translated
        {"pt_PT", "", "", "", ""},
        {"::de", "", "", "", "de"},  // empty entries are passed over
    };
    for (const auto& c : cases) {
        const shell::LocaleVariables variables{
            QString::fromLatin1(c.language), QString::fromLatin1(c.all),
            QString::fromLatin1(c.messages), QString::fromLatin1(c.lang)};
        EXPECT_EQ(shell::chosenLanguage(variables, translated).toStdString(), c.chosen)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages
            << " LANG=" << c.lang;
    }
}

// Numbers and dates are written as the game's language writes them, in the
// system's country where it speaks that language too, and never with the
// system's own number format, which may be C's under German words.
TEST(PlayerLocale, IsTheSpokenLanguagesInTheSystemsCountryWhereTheySpeakIt) {
    const struct {
        const char* language;
        const char* system;
        const char* locale;
        const char* twoAndAHalf;
    } cases[] = {
        {"de", "C", "de_DE", "2,5"},     {"de", "de_AT", "de_AT", "2,5"},
        {"fr", "en_US", "fr_FR", "2,5"}, {"es", "es_MX", "es_MX", "2.5"},
        {"", "de_DE", "en_US", "2.5"},   {"", "en_GB", "en_GB", "2.5"},
    };
    for (const auto& c : cases) {
        const QLocale locale =
            shell::localeOfLanguage(QLatin1String(c.language), QLocale(QLatin1String(c.system)));
        EXPECT_EQ(locale.name().toStdString(), c.locale) << c.language << " on " << c.system;
        EXPECT_EQ(locale.toString(2.5, 'f', 1).toStdString(), c.twoAndAHalf) << c.locale;
    }
}

}  // namespace
