// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window/match_review.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <utility>
#include <variant>

#include "match/game.h"
#include "match/match_replay.h"
#include "match/review.h"
#include "match/screen_over_start.h"
#include "shell/data/match_files.h"
#include "shell/data/printable_name.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/overlays.h"
#include "shell/dialogs/review_screen.h"

namespace shell {

namespace {

// As the game's frame tick.
constexpr int kTickMilliseconds = 44;

// The error lines, each after the program's name; the reasons at the ends
// of the others come from the record's reader and the rules, in English.
// A record's reader tells a file it cannot read as an error at line 0.
//: An error line. %1 is a file that is missing or cannot be opened, %2 why.
const char* const kUnreadable = QT_TRANSLATE_NOOP("shell::MatchReview", "cannot review %1: %2");
//: An error line. %1 is a file, %2 a line number in it, %3 what is wrong there.
const char* const kBadLine =
    QT_TRANSLATE_NOOP("shell::MatchReview", "cannot review %1: line %2: %3");
//: An error line. %1 is a file, %2 what its headers (its lines starting with #) get wrong.
const char* const kBadHeaders =
    QT_TRANSLATE_NOOP("shell::MatchReview", "cannot review %1: its headers: %2");
//: An error line. %1 is a file, %2 the number of the move that cannot be
//: played, %3 why.
const char* const kBadStep =
    QT_TRANSLATE_NOOP("shell::MatchReview", "cannot review %1: step %2: %3");
//: An error line. %1 is the number of the move that cannot be played, %2 why.
const char* const kBadMatch =
    QT_TRANSLATE_NOOP("shell::MatchReview", "cannot review the match just played: step %1: %2");

QString errorLine(const char* text) {
    return QStringLiteral("quellinor: ") + QCoreApplication::translate("shell::MatchReview", text);
}

void warn(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
}

}  // namespace

std::variant<match::MatchRecord, QString> reviewableRecord(const QString& path, Links links) {
    const QString name = printableName(path);
    auto read = readMatchRecord(path, links);
    if (const auto* error = std::get_if<match::RecordError>(&read)) {
        const QString reason = QString::fromStdString(error->reason);
        return error->line == 0 ? errorLine(kUnreadable).arg(name, reason)
                                : errorLine(kBadLine).arg(name).arg(error->line).arg(reason);
    }
    match::MatchRecord& record = std::get<match::MatchRecord>(read);
    const auto replayed = match::replayRecord(record);
    if (const auto* error = std::get_if<match::ReplayError>(&replayed)) {
        const QString reason = QString::fromStdString(error->reason);
        if (error->line > 0) {
            return errorLine(kBadLine).arg(name).arg(error->line).arg(reason);
        }
        return error->step == 0 ? errorLine(kBadHeaders).arg(name, reason)
                                : errorLine(kBadStep).arg(name).arg(error->step).arg(reason);
    }
    return std::move(record);
}

AnalystFactory threadedAnalyst() {
    return [] { return std::make_unique<match::ThreadedAnalyst>(); };
}

MatchReview::MatchReview(const QString& appDir, const match::Game& game, Overlays& overlays,
                         QWidget& window, RunVerb run, AnalystFactory makeAnalyst)
    : m_appDir(appDir),
      m_game(game),
      m_overlays(overlays),
      m_window(window),
      m_run(std::move(run)),
      m_makeAnalyst(std::move(makeAnalyst)) {
    m_overlays.reviewEndedMatch = [this] {
        if (m_lastRecord) {
            open(*m_lastRecord);
        }
    };
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &MatchReview::tick);
}

// The analyst's threads end before the review they rate goes.
MatchReview::~MatchReview() {
    if (m_analyst) {
        m_analyst->stop();
    }
}

void MatchReview::matchEnded(match::MatchRecord record) {
    m_lastRecord = std::move(record);
}

void MatchReview::reviewLatestRecord() {
    const std::optional<QString> path = latestMatchRecord(m_appDir);
    if (!path) {
        if (say && match::screenOverStartMayOpen(m_game)) {
            say(QCoreApplication::translate("shell::MatchReview",
                                            "No match recorded yet: nothing to review."));
        }
        return;
    }
    const auto record = reviewableRecord(*path, Links::Refuse);
    if (const auto* why = std::get_if<QString>(&record)) {
        warn(*why);
        return;
    }
    open(std::get<match::MatchRecord>(record));
}

bool MatchReview::open(const match::MatchRecord& record) {
    bool opened = false;
    m_run([&opened](match::Game& game) { opened = match::openScreenOverStart(game); });
    if (!opened) {
        return false;
    }
    if (!m_analyst) {
        m_analyst = m_makeAnalyst();
    }
    auto review = match::openReview(record, *m_analyst);
    if (const auto* error = std::get_if<match::ReplayError>(&review)) {
        warn(errorLine(kBadMatch).arg(error->step).arg(QString::fromStdString(error->reason)));
        m_run(match::closeScreenOverStart);
        return false;
    }
    m_review = std::move(std::get<match::Review>(review));
    screen().showReview(*m_review, m_game.settings);
    showCentred(&screen());
    m_timer.start();
    return true;
}

ReviewScreen& MatchReview::screen() {
    ReviewScreen& screen = m_overlays.reviewScreen();
    if (!m_answersHeard) {
        m_answersHeard = true;
        connect(&screen, &ReviewScreen::stepChosen, this, [this](int moves) {
            act([moves](match::Review& review, match::Analyst&) {
                match::stepReview(review, moves);
            });
        });
        connect(&screen, &ReviewScreen::mistakeStepChosen, this, [this](int direction) {
            act([direction](match::Review& review, match::Analyst&) {
                match::goToMistake(review, direction);
            });
        });
        connect(&screen, &ReviewScreen::moveChosen, this, [this](std::size_t move) {
            act([move](match::Review& review, match::Analyst&) { match::goToMove(review, move); });
        });
        connect(&screen, &ReviewScreen::tryAgainChosen, this, [this] {
            act([](match::Review& review, match::Analyst&) { match::startTryAgain(review); });
        });
        connect(&screen, &ReviewScreen::cellClicked, this, [this](int x, int y) {
            act([x, y](match::Review& review, match::Analyst& analyst) {
                if (review.tryAgain.active) {
                    match::tryAgainClick(review, analyst, x, y);
                }
            });
        });
        connect(&screen, &ReviewScreen::leaveChosen, this, &MatchReview::leave);
    }
    return screen;
}

// The tick runs only while the analyst has something to hand in: once every
// move is rated the screen changes only when the player acts.
void MatchReview::act(const std::function<void(match::Review&, match::Analyst&)>& verb) {
    if (m_review) {
        verb(*m_review, *m_analyst);
        screen().showReview(*m_review, m_game.settings);
        if (!match::reviewAwaitsAnalyst(*m_review)) {
            m_timer.stop();
        } else if (!m_timer.isActive()) {
            m_timer.start();
        }
    }
}

void MatchReview::tick() {
    act(match::reviewTick);
}

void MatchReview::leave() {
    if (!m_review) {
        return;
    }
    m_timer.stop();
    m_analyst->stop();
    m_review.reset();
    screen().hide();
    m_run(match::closeScreenOverStart);
    m_window.setFocus();
}

}  // namespace shell
