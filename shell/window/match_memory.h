// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "match/kept_match.h"
#include "match/match_record.h"
#include "match/settings.h"
#include "shell/widgets/verb_runner.h"

class QWidget;

namespace match {
struct Game;
}

namespace shell {

class Overlays;

// What the game remembers of its matches: the match left at the last quit,
// put back at the next start under the pause dialog; the record of every
// match that ends or is abandoned; and the statistics, worked out from the
// records whenever their screen opens.
class MatchMemory : public QObject {
public:
    MatchMemory(const QString& appDir, const match::Game& game, Overlays& overlays, QWidget& window,
                RunVerb run);

    // Before start-up: the stored settings, with those of the kept match,
    // if there is one, put in.
    match::Settings settingsToStartWith(match::Settings stored);

    // After start-up: the kept match on the table, paused.
    void resumeKeptMatch();

    // A match that has just ended is recorded, and its record given back;
    // one about to be abandoned is recorded through the overlays.
    match::MatchRecord recordEndedMatch();

    // Quitting keeps a match in play for the next start.
    void keepForQuit();

    // S: the statistics screen, at the start screen only; with no record to
    // count, a line (said through say) that there is none.
    void openStatistics();

    // Says a line to the player on the stage.
    std::function<void(const QString&)> say;

private:
    void showStatistics();

    const QString m_appDir;
    const match::Game& m_game;
    Overlays& m_overlays;
    QWidget& m_window;
    RunVerb m_run;
    std::optional<match::KeptMatch> m_kept;
    bool m_answersHeard = false;  // the statistics screen's answers are connected
};

}  // namespace shell
