// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "match/match_record.h"
#include "match/review_analyst.h"
#include "match/review_state.h"
#include "shell/data/file_reading.h"
#include "shell/widgets/verb_runner.h"

class QWidget;

namespace match {
struct Game;
}

namespace shell {

class Overlays;
class ReviewScreen;

// Makes the analyst that rates a review's moves: the program's works on
// threads of its own, the tests' may answer at once.
using AnalystFactory = std::function<std::unique_ptr<match::Analyst>()>;
AnalystFactory threadedAnalyst();

// The record in the file at path, if it can be reviewed; else the line that
// tells why, naming the file and its line or its step. A file the player
// names may be a link (links Follow); one of the game's own may not.
std::variant<match::MatchRecord, QString> reviewableRecord(const QString& path,
                                                           Links links = Links::Follow);

// The review of a match: its record played again and rated by the analyst,
// shown on the review screen over the start screen, with the stage disabled
// behind it. R in the game-over dialog reviews the match just ended, R on the
// start screen the latest record, and the command line any record file. The
// analysis is taken in every frame tick of its own timer while it runs, and
// stopped when the player leaves.
class MatchReview : public QObject {
public:
    MatchReview(const QString& appDir, const match::Game& game, Overlays& overlays, QWidget& window,
                RunVerb run, AnalystFactory makeAnalyst);
    ~MatchReview() override;

    // The record of the match that has just ended, kept for R in the
    // game-over dialog.
    void matchEnded(match::MatchRecord record);

    // R on the start screen: the latest record in the records folder;
    // without one, a line (said through say) that there is none.
    void reviewLatestRecord();

    // Says a line to the player on the stage.
    std::function<void(const QString&)> say;

    // The review of the record, over the start screen; false, with a line
    // on standard error when the record cannot be played again (a record
    // from a file is checked first: reviewableRecord), and quietly when the
    // screen may not open now.
    bool open(const match::MatchRecord& record);

    // The review that shows, if any.
    const match::Review* review() const { return m_review ? &*m_review : nullptr; }

    // The analysis taken in, and shown: the timer's tick, which runs only
    // while the analyst has something to hand in.
    void tick();
    bool ticking() const { return m_timer.isActive(); }

private:
    ReviewScreen& screen();
    void act(const std::function<void(match::Review&, match::Analyst&)>& verb);
    void leave();

    const QString m_appDir;
    const match::Game& m_game;  // its settings mark the table's balls
    Overlays& m_overlays;
    QWidget& m_window;
    RunVerb m_run;
    AnalystFactory m_makeAnalyst;
    std::unique_ptr<match::Analyst> m_analyst;  // made for the first review
    std::optional<match::MatchRecord> m_lastRecord;
    std::optional<match::Review> m_review;
    bool m_answersHeard = false;  // the screen's answers are connected
    QTimer m_timer;
};

}  // namespace shell
