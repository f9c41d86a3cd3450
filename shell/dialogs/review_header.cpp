// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_header.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <optional>
#include <string>

#include "match/match_replay.h"
#include "match/match_statistics.h"
#include "shell/dialogs/review_texts.h"

namespace shell {

namespace {

// By who played red, as GameMode counts them from 1.
const char* const kPlayers[] = {
    //: The review's header: who played. Green is always a human at the table.
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Green (human) against red (human)"),
    //: Red was the computer at one of its strengths, named as the Options panel names them.
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Green (human) against red (\"Easy\")"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Green (human) against red (\"Normal\")"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Green (human) against red (\"Hard\")")};

// By match::Outcome; %1 green's balls at the end, %2 red's.
const char* const kResults[] = {
    //: The review's header: how the match ended. %1 is green's balls at the end, %2 red's.
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Green won, %1 balls to %2"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Red won, %2 balls to %1"),
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Drawn, %1 balls each"),
    //: Left with Yes on the pause dialog, at %1 green balls and %2 red ones.
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "Abandoned at %1 green balls to %2 red")};
//: The review's header when the record does not say how the match ended.
const char* const kPointsOnly =
    QT_TRANSLATE_NOOP("shell::ReviewScreen", "%1 green balls to %2 red at the end");

// The record's date, as the record of a match writes it, in the player's
// way of writing dates; nothing for any other text.
std::optional<QString> dateWords(const match::MatchRecord& record) {
    const std::optional<std::string> date = record.header("date");
    if (!date) {
        return std::nullopt;
    }
    const QDateTime when =
        QDateTime::fromString(QString::fromStdString(*date), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!when.isValid()) {
        return std::nullopt;
    }
    return QLocale().toString(when, QLocale::ShortFormat);
}

}  // namespace

QString reviewHeaderWords(const match::Review& review) {
    QStringList parts;
    const auto player = static_cast<std::size_t>(review.match.redPlayer) - 1;
    if (player < std::size(kPlayers)) {
        parts << reviewScreenText(kPlayers[player]);
    }
    if (const std::optional<QString> date = dateWords(review.record)) {
        parts << *date;
    }
    const match::BallCounts end = match::countBalls(
        review.match.tableAfter(review.match.moves.size()), review.match.tableSize);
    const std::optional<match::Outcome> outcome = match::recordOutcome(review.record);
    const char* const result = outcome ? kResults[static_cast<std::size_t>(*outcome)] : kPointsOnly;
    const QLocale locale;
    parts << reviewScreenText(result).arg(locale.toString(end.green), locale.toString(end.red));
    // A dot between the parts, with spaces no line breaks at around it.
    return parts.join(QStringLiteral("\u00a0\u00b7 "));
}

}  // namespace shell
