// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/frontend.h"
#include "match/game.h"
#include "match/move_report.h"
#include "match/reset.h"
#include "tests/support/inline_thinker.h"
#include "tests/support/printers.h"

namespace testing_support {

using Effects = std::vector<match::Effect>;

struct CaptionCall {
    match::TableStyle style;
    match::LabelPlace place;
    bool shown;
};

// Records what the rules show and play, for tests to read back.
class RecordingFrontend : public match::Display, public match::Audio {
public:
    void presentBoard() override { ++presentations; }
    void placeStyleCaption(match::TableStyle style, match::LabelPlace place, bool shown) override {
        captions.push_back({style, place, shown});
    }
    void showPoints(const std::string& green, const std::string& red) override {
        points = {green, red};
    }
    void showClock(const std::string& minutes, const std::string& seconds,
                   int minutesLeft) override {
        clock = {minutes, seconds};
        clockMinutesLeft = minutesLeft;
    }
    void showStopNotice(match::Cell colour, bool shown) override {
        (colour == match::Cell::Green ? greenStopNotice : redStopNotice) = shown;
    }
    void showGameOver(match::MatchResult result) override { results.push_back(result); }
    void reportMove(const match::MoveReport& move) override { moves.push_back(move); }
    void prepareEffects() override { prepared.push_back("effects"); }
    void prepareMusic() override { prepared.push_back("music"); }
    void playEffect(match::Effect effect) override { effects.push_back(effect); }
    void restartMatchMusic() override { music.push_back("restart match music"); }
    void playMatchMusic() override { music.push_back("play match music"); }
    void stopMatchMusic() override { music.push_back("stop match music"); }
    void playOptionsMusic() override { music.push_back("play options music"); }
    void stopOptionsMusic() override { music.push_back("stop options music"); }
    void releaseVoices() override { music.push_back("release"); }

    int presentations = 0;
    std::vector<CaptionCall> captions;
    std::pair<std::string, std::string> points;
    std::pair<std::string, std::string> clock{"00", "00"};
    int clockMinutesLeft = 32;
    bool greenStopNotice = false;
    bool redStopNotice = false;
    std::vector<match::MatchResult> results;
    std::vector<match::MoveReport> moves;  // the moves carried out, in order
    Effects effects;
    std::vector<std::string> music;     // the music voices' calls, in order
    std::vector<std::string> prepared;  // what was made ready ahead, in order
};

// A game with a fixed seed sequence, reset for an empty table of the given
// size, with nothing recorded yet.
struct TestGame {
    explicit TestGame(int tableSize = 7, match::TableStyle style = match::TableStyle::Default)
        : game(
              frontend, frontend, [n = 1u]() mutable { return n++; },
              [] { return std::make_unique<InlineThinker>(); }) {
        game.settings.tableSize = static_cast<std::uint8_t>(tableSize);
        game.settings.gameMode = match::GameMode::TwoPlayers;
        game.settings.tableStyle = style;
        match::fitBoardArea(game);
        game.settings.tableDirty = true;
        match::resetForNewMatch(game);
        frontend = RecordingFrontend{};
    }

    RecordingFrontend frontend;
    match::Game game;
};

// Whether a verb re-seeds the generator: two games on the same seed sequence,
// one of which has drawn numbers since its last seed, draw alike again after
// the verb.
template <typename Verb>
bool reseeds(Verb verb) {
    TestGame used(5);
    TestGame fresh(5);
    for (int i = 0; i < 5; ++i) {
        used.game.random(1000);
    }
    verb(used.game);
    verb(fresh.game);
    for (int i = 0; i < 5; ++i) {
        if (used.game.random(1000) != fresh.game.random(1000)) {
            return false;
        }
    }
    return true;
}

}  // namespace testing_support
