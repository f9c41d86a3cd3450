// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match/match_statistics.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "match/record_names.h"

namespace match {

namespace {

// Turns the text headers of match records into typed summaries, and adds those up into figures for
// each opponent. A header goes through a name table or the points parser, and one unreadable value
// drops the whole record. The totals are then built in a single pass that relies on the order of
// the matches.
constexpr Names<Opponent> kOpponentNames[] = {{"Easy", Opponent::Easy},
                                              {"Normal", Opponent::Normal},
                                              {"Hard", Opponent::Hard},
                                              {"human", Opponent::TwoPlayers}};
// The header names the winning colour while Outcome is green's view, so "red" is a loss.
constexpr Names<Outcome> kOutcomeNames[] = {{"green", Outcome::Won},
                                            {"red", Outcome::Lost},
                                            {"draw", Outcome::Drawn},
                                            {"abandoned", Outcome::Abandoned}};

std::optional<int> readNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "25x" stops early, an empty text is an error, and from_chars
    // accepts a minus sign, so negatives are refused here.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "green-red", as "25-24".
std::optional<int> readMargin(const std::string& points) {
    const auto dash = points.find('-');
    if (dash == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view text(points);
    const std::optional<int> green = readNumber(text.substr(0, dash));
    // Splitting at the first dash leaves any second one in this part, where readNumber refuses it:
    // "25-24-1" gives nothing.
    const std::optional<int> red = readNumber(text.substr(dash + 1));
    if (!green || !red) {
        return std::nullopt;
    }
    // Negative when red has more: "24-25" gives -1.
    return *green - *red;
}

}  // namespace

std::optional<Outcome> recordOutcome(const MatchRecord& record) {
    const std::optional<std::string> result = record.header("result");
    return result ? named(*result, kOutcomeNames) : std::nullopt;
}

std::optional<MatchSummary> summarise(const MatchRecord& record) {
    const std::optional<std::string> red = record.header("red");
    const std::optional<std::string> points = record.header("points");
    if (!red || !points) {
        return std::nullopt;
    }
    const std::optional<Opponent> opponent = named(*red, kOpponentNames);
    const std::optional<Outcome> outcome = recordOutcome(record);
    const std::optional<int> margin = readMargin(*points);
    if (!opponent || !outcome || !margin) {
        return std::nullopt;
    }
    return MatchSummary{*opponent, *outcome, *margin};
}

Statistics statistics(const std::vector<MatchSummary>& oldestFirst) {
    Statistics all;
    // One running count per opponent, so a loss to Hard does not end a run against Easy.
    std::array<int, kOpponents> run{};
    for (const MatchSummary& match : oldestFirst) {
        const auto which = static_cast<std::size_t>(match.opponent);
        OpponentStatistics& s = all[which];
        ++s.matches;
        switch (match.outcome) {
            case Outcome::Won:
                ++s.won;
                s.bestMargin = std::max(s.bestMargin, match.margin);
                s.longestWinningRun = std::max(s.longestWinningRun, ++run[which]);
                // Skips the reset below the switch, which the other outcomes reach by break. Won,
                // won, lost, won takes the run through 1, 2, 0, 1 and leaves the longest at 2.
                continue;
            case Outcome::Lost:
                ++s.lost;
                break;
            case Outcome::Drawn:
                ++s.drawn;
                break;
            case Outcome::Abandoned:
                ++s.abandoned;
                break;
        }
        run[which] = 0;
    }
    return all;
}

}  // namespace match
