// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window/match_memory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>
#include <utility>

#include "match/game.h"
#include "match/match_keeping.h"
#include "match/match_resume.h"
#include "match/screen_over_start.h"
#include "shell/data/match_files.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/overlays.h"
#include "shell/dialogs/statistics_screen.h"

namespace shell {

namespace {

// Carries matches across runs through files in the program's folder. A match that ends or is
// abandoned becomes a record, one in play at quit is kept for the next start, and the statistics
// are counted from the stored records. The game is held read-only here, so changes to it go
// through m_run. At start-up settingsToStartWith must come before resumeKeptMatch, since it fills
// the m_kept that the latter puts on the table.
match::MatchRecord record(const QString& appDir, const match::Game& game, match::MatchLeft left) {
    const QDateTime now = QDateTime::currentDateTime();
    const std::string date = now.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    match::MatchRecord made = match::recordOfMatch(game, date, left);
    writeMatchRecord(appDir, made, now);
    return made;
}

}  // namespace

MatchMemory::MatchMemory(const QString& appDir, const match::Game& game, Overlays& overlays,
                         QWidget& window, RunVerb run)
    : m_appDir(appDir),
      m_game(game),
      m_overlays(overlays),
      m_window(window),
      m_run(std::move(run)) {
    m_overlays.beforeAbandoning = [this] { record(m_appDir, m_game, match::MatchLeft::Abandoned); };
}

match::Settings MatchMemory::settingsToStartWith(match::Settings stored) {
    m_kept = takeKeptMatch(m_appDir, QDateTime::currentDateTime());
    return m_kept ? match::settingsOfKeptMatch(stored, *m_kept) : stored;
}

void MatchMemory::resumeKeptMatch() {
    if (!m_kept) {
        return;
    }
    // The verb carries its own copy of the kept match, so it does not depend on m_kept, which is
    // emptied next. The question follows once the match is back in the game.
    m_run([kept = *m_kept](match::Game& game) { match::resumeKeptMatch(game, kept); });
    m_kept.reset();
    m_overlays.askToPlayOnKeptMatch();
}

match::MatchRecord MatchMemory::recordEndedMatch() {
    return record(m_appDir, m_game, match::MatchLeft::Ended);
}

void MatchMemory::keepForQuit() {
    if (match::matchInPlay(m_game)) {
        writeKeptMatch(m_appDir, match::keepMatch(m_game));
    }
}

void MatchMemory::openStatistics() {
    if (readMatchSummaries(m_appDir).empty()) {
        // say is set only after construction, so it may still be empty.
        if (say && match::screenOverStartMayOpen(m_game)) {
            say(QCoreApplication::translate("shell::MatchMemory",
                                            "No match recorded yet: nothing to count."));
        }
        return;
    }
    // Captured by reference: this relies on m_run running the verb before it returns.
    bool opened = false;
    m_run([&opened](match::Game& game) { opened = match::openScreenOverStart(game); });
    if (!opened) {
        return;
    }
    StatisticsScreen& screen = m_overlays.statisticsScreen();
    // Connected on the first opening only; connecting again would run each answer several times.
    if (!m_answersHeard) {
        m_answersHeard = true;
        connect(&screen, &StatisticsScreen::closeChosen, this, [this, &screen] {
            screen.hide();
            m_run(match::closeScreenOverStart);
            m_window.setFocus();
        });
        connect(&screen, &StatisticsScreen::clearConfirmed, this, [this] {
            clearMatchRecords(m_appDir, QDateTime::currentDateTime());
            // The screen stays open, so its figures are counted afresh from the folder.
            showStatistics();
        });
    }
    showStatistics();
    showCentred(&screen);
}

void MatchMemory::showStatistics() {
    m_overlays.statisticsScreen().showStatistics(match::statistics(readMatchSummaries(m_appDir)));
}

}  // namespace shell
