// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The variables that name the player's language, as the environment has
// them (empty when unset).
struct LocaleVariables {
    QString language;       // LANGUAGE: a colon-separated list, best first
    QString allCategories;  // LC_ALL
    QString messages;       // LC_MESSAGES
    QString lang;           // LANG
};

// Reads them; the program only reads its environment here, it never writes.
LocaleVariables localeVariables();

// The language the game speaks, as one of translated ("de", "fr", ...), or
// empty for English, in which the texts are written. The first variable that
// is set, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, decides (as
// gettext reads them, save that LANGUAGE counts under the C locale too);
// its entries count in turn, each as "de_DE.UTF-8@euro" is read: the
// language with its country ("de_DE") if that is translated, else the
// language alone ("de"). English ("en", "C", "POSIX") ends the search, as
// does the first entry found; a list that names no translated language means
// English as well.
QString chosenLanguage(const LocaleVariables& variables, const QStringList& translated);

}  // namespace shell
