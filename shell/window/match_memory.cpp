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
#include "shell/data/data_folder.h"
#include "shell/data/match_files.h"
#include "shell/data/printable_name.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/overlays.h"
#include "shell/dialogs/statistics_screen.h"

namespace shell {

namespace {

match::MatchRecord record(const match::Game& game, match::MatchLeft left) {
    const QDateTime now = QDateTime::currentDateTime();
    const std::string date = now.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    return match::recordOfMatch(game, date, left);
}

}  // namespace

MatchMemory::MatchMemory(const QString& appDir, const match::Game& game, Overlays& overlays,
                         QWidget& window, RunVerb run)
    : m_appDir(appDir),
      m_game(game),
      m_overlays(overlays),
      m_window(window),
      m_run(std::move(run)) {
    if (const std::optional<QString> moved = dataFolderMovedLine(appDir)) {
        sayLine(*moved);
        m_trouble = *moved;
    }
    m_overlays.beforeAbandoning = [this] {
        writeRecords(record(m_game, match::MatchLeft::Abandoned));
    };
}

match::Settings MatchMemory::settingsToStartWith(match::Settings stored) {
    m_kept = takeKeptMatch(m_appDir, QDateTime::currentDateTime());
    return m_kept ? match::settingsOfKeptMatch(stored, *m_kept) : stored;
}

void MatchMemory::resumeKeptMatch() {
    if (!m_kept) {
        return;
    }
    m_run([kept = *m_kept](match::Game& game) { match::resumeKeptMatch(game, kept); });
    m_kept.reset();
    m_overlays.askToPlayOnKeptMatch();
}

match::MatchRecord MatchMemory::recordEndedMatch() {
    match::MatchRecord made = record(m_game, match::MatchLeft::Ended);
    writeRecords(made);
    return made;
}

void MatchMemory::writeRecords(std::optional<match::MatchRecord> record) {
    const bool matchJustLeft = record.has_value();
    if (record) {
        m_unwritten.emplace_back(std::move(*record), QDateTime::currentDateTime());
    }
    std::vector<std::pair<match::MatchRecord, QDateTime>> failed;
    for (auto& [unwritten, when] : m_unwritten) {
        if (const std::optional<QString> why = writeMatchRecord(m_appDir, unwritten, when)) {
            m_trouble = *why;
            failed.emplace_back(std::move(unwritten), when);
        }
    }
    m_unwritten = std::move(failed);
    if (m_unwritten.empty()) {
        m_trouble = dataFolderMovedLine(m_appDir).value_or(QString());
        // The match resumed at this start, if it was one, is recorded now:
        // its copy would only bring it back.
        if (matchJustLeft) {
            letGoOfResumedMatch(m_appDir);
        }
    }
}

void MatchMemory::keepForQuit() {
    if (!m_unwritten.empty()) {
        writeRecords(std::nullopt);
    }
    if (match::matchInPlay(m_game)) {
        writeKeptMatch(m_appDir, match::keepMatch(m_game));
    }
}

void MatchMemory::openStatistics() {
    // With nothing recorded the screen would be empty, unless it has a
    // failure to name: a record that could not be written, a moved folder.
    if (m_trouble.isEmpty() && readMatchSummaries(m_appDir).empty()) {
        if (say && match::screenOverStartMayOpen(m_game)) {
            say(QCoreApplication::translate("shell::MatchMemory",
                                            "No match recorded yet: nothing to count."));
        }
        return;
    }
    bool opened = false;
    m_run([&opened](match::Game& game) { opened = match::openScreenOverStart(game); });
    if (!opened) {
        return;
    }
    StatisticsScreen& screen = m_overlays.statisticsScreen();
    if (!m_answersHeard) {
        m_answersHeard = true;
        connect(&screen, &StatisticsScreen::closeChosen, this, [this, &screen] {
            screen.hide();
            m_run(match::closeScreenOverStart);
            m_window.setFocus();
        });
        connect(&screen, &StatisticsScreen::clearConfirmed, this, [this] {
            clearMatchRecords(m_appDir, QDateTime::currentDateTime());
            showStatistics();
        });
    }
    showStatistics();
    showCentred(&screen);
}

void MatchMemory::showStatistics() {
    m_overlays.statisticsScreen().showStatistics(match::statistics(readMatchSummaries(m_appDir)),
                                                 m_trouble);
}

}  // namespace shell
