// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "shell/desktop/player_language.h"

namespace testing_support {

// A translation made up for the tests: every line of every text some 40 %
// longer than the English one, its letters accented, as many accented
// letters again at its end, its placeholders (%1) and line breaks kept. A
// language whose words run that much longer than English still fits the
// stage, as the fit checks show with it; and a text the translation misses
// stays plain English, which the tests that look for accents find.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override {
        return pseudoTranslated(QString::fromUtf8(source));
    }

    static QString pseudoTranslated(const QString& text) {
        static const QString plain = QStringLiteral("aceinosuyzACEINOSUYZ");
        static const QString accented = QStringLiteral("àçéîñöšüýžÀÇÉÎÑÖŠÜÝŽ");
        static const QString padding = QStringLiteral("àéîöü");
        QStringList lines;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            QString made;
            for (qsizetype i = 0; i < line.size(); ++i) {
                const QChar c = line[i];
                // A placeholder stays as it is.
                if (c == QLatin1Char('%') && i + 1 < line.size() && line[i + 1].isDigit()) {
                    made += line.mid(i, 2);
                    ++i;
                    continue;
                }
                const qsizetype at = plain.indexOf(c);
                made += at < 0 ? c : accented[at];
            }
            const qsizetype longer = (line.size() * 2 + 4) / 5;  // 40 %, rounded up
            for (qsizetype i = 0; i < longer && !line.isEmpty(); ++i) {
                made += padding[i % padding.size()];
            }
            lines << made;
        }
        return lines.join(QLatin1Char('\n'));
    }
};

// The languages the tests speak: the English the texts are written in, every
// translation the game carries, and the pseudo-translation.
inline QStringList testedLanguages() {
    return QStringList{QStringLiteral("en")} + shell::translatedLanguages() +
           QStringList{QStringLiteral("pseudo")};
}

// Speaks a language of testedLanguages for as long as it lives.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& language) {
        if (language == QLatin1String("pseudo")) {
            m_installed = &m_pseudo;
        } else if (language != QLatin1String("en") &&
                   m_translation.load(
                       QStringLiteral(":/translations/quellinor_%1.qm").arg(language))) {
            m_installed = &m_translation;
        }
        if (m_installed != nullptr) {
            QCoreApplication::installTranslator(m_installed);
        }
    }
    ~SpokenLanguage() {
        if (m_installed != nullptr) {
            QCoreApplication::removeTranslator(m_installed);
        }
    }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    // Whether a translation was installed: false for English, and for a
    // language whose translation did not load.
    bool translated() const { return m_installed != nullptr; }

private:
    QTranslator m_translation;
    PseudoTranslator m_pseudo;
    QTranslator* m_installed = nullptr;
};

}  // namespace testing_support
